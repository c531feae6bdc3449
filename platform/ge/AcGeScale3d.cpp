/*
 * Converts between three axis factors and a matrix, and compares factors within a tolerance.
 * extractScale() reads the factors as column lengths, and removeScale() builds on it to leave the
 * matrix with unit axes.
 */
#include "ge/AcGeScale3d.h"
#include "ge/AcGeMatrix3d.h"

#include <cmath>

AcGeScale3d& AcGeScale3d::operator*=(const AcGeScale3d& other) {
    return *this = *this * other;
}

AcGeScale3d& AcGeScale3d::operator*=(double factor) {
    return *this = *this * factor;
}

void AcGeScale3d::getMatrix(AcGeMatrix3d& m) const {
    m = AcGeMatrix3d::kIdentity;
    for (unsigned int i = 0; i < 3; ++i)
        m.entry[i][i] = (*this)[i];
}

AcGeScale3d::operator AcGeMatrix3d() const {
    AcGeMatrix3d m;
    getMatrix(m);
    return m;
}

AcGeScale3d& AcGeScale3d::extractScale(const AcGeMatrix3d& m) {
    AcGePoint3d origin;
    AcGeVector3d axes[3];
    m.getCoordSystem(origin, axes[0], axes[1], axes[2]);
    // Lengths carry no sign, so a matrix that scales x by -2 yields 2 here; after removeScale()
    // the reflection is still in the matrix.
    return set(axes[0].length(), axes[1].length(), axes[2].length());
}

AcGeScale3d& AcGeScale3d::removeScale(AcGeMatrix3d& m) {
    extractScale(m);
    for (int c = 0; c < 3; ++c) {
        double factor = (*this)[static_cast<unsigned int>(c)];
        // A zero factor means a column of zeros, which stays as it is instead of becoming 0 / 0.
        if (factor == 0.0)
            continue;
        // Only the upper three rows of the axis columns are divided, so the translation is kept: a
        // column (0, 3, 0) becomes (0, 1, 0).
        for (int r = 0; r < 3; ++r)
            m.entry[r][c] /= factor;
    }
    return *this;
}

bool AcGeScale3d::isProportional(const AcGeTol& tol) const {
    return std::abs(sx - sy) <= tol.equalVector() && std::abs(sy - sz) <= tol.equalVector();
}

bool AcGeScale3d::isEqualTo(const AcGeScale3d& other, const AcGeTol& tol) const {
    return std::abs(sx - other.sx) <= tol.equalVector() && std::abs(sy - other.sy) <= tol.equalVector() &&
           std::abs(sz - other.sz) <= tol.equalVector();
}

AcGeScale3d& AcGeScale3d::set(double x, double y, double z) {
    sx = x;
    sy = y;
    sz = z;
    return *this;
}
