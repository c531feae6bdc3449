#pragma once
class AcDbEntity;

// Positions pasted from another drawing carry their number negated, and exploded blocks may bring
// positions without one: they take the next free numbers, in the order of their former numbers.
void renumberPositions();
// Gives an open bar shape or special shape the number, and makes its labels (and a bar shape's
// variable-length list) show it; anything else is left alone.
void setShapeNumber(AcDbEntity& shape, int number);
