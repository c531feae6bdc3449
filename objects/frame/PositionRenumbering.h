#pragma once
// Positions pasted from another drawing carry their number negated, and exploded blocks may bring
// positions without one: they take the next free numbers, in the order of their former numbers.
void renumberPositions();
