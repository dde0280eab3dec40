// GTK's default theme draws the marks of checked radio buttons from SVG
// pictures, and the first one shown (the window's radio boxes) loads the
// SVG library with its XML and Unicode libraries: about 8 MiB, a sixth of
// the game's memory at start, for one little dot. The theme carries the
// same marks as pictures drawn at the radio buttons' size, to the same
// pixels at the normal scale: the game points the theme at those instead.
// A menu's marks still come from the SVG pictures, loaded when one shows.
#pragma once

// Once the toolkit has started and before the first radio button. Does
// nothing under another theme or a scaled display, where the SVG pictures
// may draw more finely. Returns true when the PNG marks are in place.
bool CochesSansSvg();
