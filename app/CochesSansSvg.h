// GTK's default theme draws the marks of checked radio buttons and menu
// items from SVG pictures, and the first one shown (the window's radio
// boxes, then the Outils and Mode menus) loads the SVG library with its XML
// and Unicode libraries: about 8 MiB, a sixth of the game's memory, for a
// few little marks. The theme carries the same marks as pictures drawn at
// their size (14 pixels, for radio buttons and menu items alike), to the
// same pixels at the normal scale: the game points the theme at those.
#pragma once

// Once the toolkit has started and before the first radio button. Does
// nothing under another theme or a scaled display, where the SVG pictures
// may draw more finely. Returns true when the PNG marks are in place.
bool CochesSansSvg();
