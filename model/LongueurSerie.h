// How many games a series plays. It sits below both the game, which plays the
// series, and the catalogue, whose series menu label is built from it.
#pragma once

constexpr int LongueurSerie = 100;
