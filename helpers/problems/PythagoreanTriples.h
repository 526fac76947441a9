// Right triangles with exact sides: the table of the 48 primitive
// Pythagorean triples with shorter leg at most 65 and hypotenuse at most
// 1000, and draws from it. Shorter leg first in every whole-number result.
#pragma once

class MExpression;

namespace pythagorean {
constexpr int kRows = 48;
// Row i of the table: shorter leg, longer leg, hypotenuse.
void row(int i, int& a, int& b, int& c);
} // namespace pythagorean

// One primitive triple with hypotenuse at most limit; nothing written (and
// no draw) when no row qualifies.
void getRandomPythagoreanTriple(int& a, int& b, int& c, int limit);
// A multiple of a triple with hypotenuse at most limit (5 when below 6).
void getRandomRightTriangleSides(int& a, int& b, int& c, int limit);
// A multiple of the triple whose leg ratio is closest to ratio (or its
// reciprocal), within limit when the limit is 5 or more.
void getClosestPythagoreanTriple(double ratio, int& a, int& b, int& c, int limit);
// Leg, leg and hypotenuse as expressions: with percentWhole % a whole-number
// triangle, else one with square roots.
void getRandomRightTriangleSides(MExpression& leg1, MExpression& leg2, MExpression& hypotenuse,
                                 int limit, int percentWhole);
