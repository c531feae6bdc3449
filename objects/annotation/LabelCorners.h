#pragma once
// The label corners of height marks, height points and coordinate points: 1 upper right, 2 upper
// left, 3 lower right, 4 lower left. Under MIRROR the annotations never mirror their labels, which
// must stay readable: a label changes sides instead, left and right when the mirror turns its
// horizontal direction over, upper and lower when it turns its vertical direction over.
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGeVector3d.h"

enum LabelCorner : int { kCornerUpperRight = 1, kCornerUpperLeft = 2, kCornerLowerRight = 3, kCornerLowerLeft = 4 };

// +1 for the corners on the right (1, 3), -1 for those on the left (2, 4).
int cornerHorizontalSign(int corner);
// +1 for the upper corners (1, 2), -1 for the lower ones (3, 4).
int cornerVerticalSign(int corner);
// The matrix turns the direction, seen from +Z, by more than a right angle either way.
bool turnsOver(const AcGeVector3d& direction, const AcGeMatrix3d& xform);
// The corner after MIRROR with the matrix, its directions taken along the world axes whatever the
// label's rotation; a value outside 1 to 4 stays.
int mirroredCorner(int corner, const AcGeMatrix3d& xform);
