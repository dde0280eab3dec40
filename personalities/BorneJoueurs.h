// The most players a profile holds: the card refuses one more, so that the
// game never writes a file it would refuse to read back.
#pragma once

constexpr int BorneJoueurs = 1000000;
