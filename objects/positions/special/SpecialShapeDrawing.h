#pragma once
// The sketch a special shape draws at its base point, as a bending schedule shows the bar: an
// oblique view of the chairs and the angle loop with the length of every straight piece, and for
// the helix its plan circle, a side view and a legend of its data.
class AcGiWorldDraw;
class QZTRDivHeraus;

void drawSpecialShape(const QZTRDivHeraus& shape, AcGiWorldDraw* worldDraw);
