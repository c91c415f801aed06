#pragma once
// Deterministic value noise for stone and wood. The lattice can wrap horizontally, so pieces
// of one bar drawn side by side continue each other's texture across the seams.
namespace Vesk::Quillo::Art {

// A repeatable number in [0, 1) for a lattice point.
float Hash(int x, int y, int seed);
// Smooth noise in [0, 1); cell is the lattice spacing in pixels, periodX (in cells, 0 for none)
// makes it repeat every periodX cells along x.
float ValueNoise(float x, float y, float cell, int periodX, int seed);
// A few octaves of ValueNoise, halving the cell each time.
float LayeredNoise(float x, float y, float cell, int periodX, int seed, int octaves = 3);

} // namespace Vesk::Quillo::Art
