#pragma once
// Comparisons of reals, points and vectors at the system's one tolerance, and its two roundings.
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

inline constexpr double kKobarTolerance = 1e-6;

bool isEqualDouble(double a, double b);
// a exceeds b by at least the tolerance.
bool isGreaterDouble(double a, double b);
bool isGreaterEqualDouble(double a, double b);
// a falls short of b by at least the tolerance.
bool isLessDouble(double a, double b);

bool isEqualPoint(const AcGePoint3d& p, const AcGePoint3d& q);
bool isSameDirection(const AcGeVector3d& u, const AcGeVector3d& v);
// Same or opposite direction.
bool isParallel(const AcGeVector3d& u, const AcGeVector3d& v);
bool isPerpendicular(const AcGeVector3d& u, const AcGeVector3d& v);
// The matrix turns a right-handed system into a left-handed one.
bool isMirrorMatrix(const AcGeMatrix3d& matrix);
// The matrix changes sizes.
bool isScaleMatrix(const AcGeMatrix3d& matrix);

// The integer part toward zero when x is whole within the tolerance, else one less (2.5 gives 1,
// -2.5 gives -3): callers count whole units that fit below x.
int roundDown(double x);
// The integer part toward zero when x is whole within the tolerance, else one more (2.5 gives 3,
// -2.5 gives -1).
int roundUp(double x);
