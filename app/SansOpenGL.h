// The game draws everything with plain device contexts and never uses
// OpenGL, yet GTK probes the display's OpenGL when it starts (loading the
// GL drivers, and with Mesa's software driver the whole of LLVM) only to
// choose visuals for it. That probe was about half of the time before the
// window showed. The game tells the toolkit to skip it, unless the player's
// environment already says something of its own.
#pragma once

// Before the toolkit starts. Returns true when the setting was put in place.
bool EcarteOpenGL();

// Once the toolkit has started (it reads the setting once): the setting is
// taken away again, so that programs started from the game never inherit it.
void OublieEcartOpenGL();
