// Letting the event loop run once from inside a long handler.
#pragma once

// Processes the pending events once, unless an event-loop yield is already
// running further up the stack: then it returns at once, since a nested
// yield would let the outer one's handlers run inside it. Input, timers,
// layout and painting run; the toolkit's idle work waits for the main loop.
void CedeUneFois();
