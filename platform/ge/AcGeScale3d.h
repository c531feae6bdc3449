#pragma once
#include "ge/AcGeContext.h"

class AcGeMatrix3d;

// Scale factors along the three axes, as a block reference carries them.
class AcGeScale3d {
public:
    static const AcGeScale3d kIdentity;

    constexpr AcGeScale3d() = default;
    constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    AcGeScale3d operator*(const AcGeScale3d& other) const {
        return {sx * other.sx, sy * other.sy, sz * other.sz};
    }
    AcGeScale3d operator*(double factor) const { return {sx * factor, sy * factor, sz * factor}; }
    AcGeScale3d& operator*=(const AcGeScale3d& other);
    AcGeScale3d& operator*=(double factor);
    AcGeScale3d inverse() const { return {1.0 / sx, 1.0 / sy, 1.0 / sz}; }

    // The scaling matrix about the origin.
    void getMatrix(AcGeMatrix3d& m) const;
    operator AcGeMatrix3d() const;
    // The lengths of the matrix's axes; removeScale also divides them out of the matrix.
    AcGeScale3d& extractScale(const AcGeMatrix3d& m);
    AcGeScale3d& removeScale(AcGeMatrix3d& m);

    bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeScale3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool operator==(const AcGeScale3d& other) const { return isEqualTo(other); }

    double operator[](unsigned int i) const { return i == 0 ? sx : i == 1 ? sy : sz; }
    double& operator[](unsigned int i) { return i == 0 ? sx : i == 1 ? sy : sz; }

    AcGeScale3d& set(double x, double y, double z);

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};

inline constexpr AcGeScale3d AcGeScale3d::kIdentity{};

inline AcGeScale3d operator*(double factor, const AcGeScale3d& s) {
    return s * factor;
}
