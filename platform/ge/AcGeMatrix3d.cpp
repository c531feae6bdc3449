/*
 * Builds and combines 4x4 transforms that act on column vectors: the first three columns are the
 * images of the axes and the fourth is the translation. The setters compute a complete matrix and
 * then assign it to this one, with rotation, scaling and mirroring going through a helper that
 * keeps a chosen point fixed. Changes between coordinate systems are made from setCoordSystem, a
 * product and an inverse. The static factories at the end run the matching setter on a fresh
 * matrix.
 */
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGePlane.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
AcGeVector3d column(const AcGeMatrix3d& m, int c) {
    return {m.entry[0][c], m.entry[1][c], m.entry[2][c]};
}

// A linear part given as the image of each axis, with a translation.
AcGeMatrix3d fromColumns(const AcGeVector3d& xAxis, const AcGeVector3d& yAxis, const AcGeVector3d& zAxis,
                         const AcGeVector3d& translation) {
    // Only the top three rows are filled below; the bottom row keeps what the default constructor
    // gave it.
    AcGeMatrix3d m;
    const AcGeVector3d* columns[] = {&xAxis, &yAxis, &zAxis, &translation};
    for (int c = 0; c < 4; ++c)
        for (unsigned int r = 0; r < 3; ++r)
            m.entry[r][c] = (*columns[c])[r];
    return m;
}

// The linear map that takes each axis to its image, with the fixed point center.
AcGeMatrix3d aboutCenter(const AcGeVector3d& xImage, const AcGeVector3d& yImage, const AcGeVector3d& zImage,
                         const AcGePoint3d& center) {
    AcGeMatrix3d m = fromColumns(xImage, yImage, zImage, AcGeVector3d::kIdentity);
    AcGeVector3d c = center.asVector();
    // The translation makes up for how far the linear part moves the center. Scaling by 2 about
    // (1,0,0) needs 1 - 2 = -1 in x, so that x = 1 maps to 2 - 1 = 1.
    return fromColumns(xImage, yImage, zImage, c - m * c);
}

// Scale-free singularity test: the volume of the axes against the box of their lengths.
bool isSingularWithin(const AcGeMatrix3d& m, double tol) {
    double box = column(m, 0).length() * column(m, 1).length() * column(m, 2).length();
    // A uniform scale of 0.001 gives a determinant and a box of 1e-9 each, a ratio of 1, so a
    // small scale alone is not singular. The comparison includes equality so that a zero axis,
    // where both sides are 0, counts as singular.
    return std::abs(m.det()) <= tol * box;
}
} // namespace

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
    return *this = kIdentity;
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
    return *this = fromColumns(AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, v);
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    // Takes v by value so the shared axis constants cannot change if the rotation works in place.
    auto turned = [&](AcGeVector3d v) { return v.rotateBy(angle, axis); };
    return *this = aboutCenter(turned(AcGeVector3d::kXAxis), turned(AcGeVector3d::kYAxis),
                               turned(AcGeVector3d::kZAxis), center);
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
    return *this = aboutCenter(AcGeVector3d::kXAxis * factor, AcGeVector3d::kYAxis * factor,
                               AcGeVector3d::kZAxis * factor, center);
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& point) {
    return *this = aboutCenter(-AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis, point);
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
    auto mirrored = [&](AcGeVector3d v) { return v.mirror(plane.normal()); };
    // Any point of the plane would do as the fixed point, since the mirror leaves all of them
    // where they are.
    return *this = aboutCenter(mirrored(AcGeVector3d::kXAxis), mirrored(AcGeVector3d::kYAxis),
                               mirrored(AcGeVector3d::kZAxis), plane.pointOnPlane());
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
    // Mirroring in a line is half a turn about it, so unlike the point and plane mirrors it keeps
    // the handedness of the axes.
    return setToRotation(std::numbers::pi, line.direction(), line.pointOnLine());
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
    AcGeMatrix3d from;
    from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
    AcGeMatrix3d to;
    to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
    // The inverse turns a world point into coordinates of the first system, and the second system
    // then places those coordinates. With equal axes and origins at x = 1 and x = 5, a point at x
    // = 2 has local x = 1 and ends at 6. If the first axes are singular, inverse() yields identity
    // and the result is the second system alone.
    return setToProduct(to, from.inverse());
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
    return setToPlaneToWorld(normal).invert();
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) {
    return setToPlaneToWorld(plane).invert();
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
    AcGeVector3d zAxis = normal.normal();
    AcGeVector3d xAxis = zAxis.perpVector();
    // Crossing Z with X in this order makes the system right-handed. The normal alone fixes no
    // position, so the origin is that of the world.
    return setCoordSystem(AcGePoint3d::kOrigin, xAxis, zAxis.crossProduct(xAxis), zAxis);
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
    AcGePoint3d origin;
    AcGeVector3d uAxis, vAxis;
    plane.getCoordSystem(origin, uAxis, vAxis);
    return setCoordSystem(origin, uAxis, vAxis, plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
    // The axes are stored as given, without normalising, so longer axes scale and skewed ones
    // shear.
    return *this = fromColumns(xAxis, yAxis, zAxis, origin.asVector());
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
    origin = AcGePoint3d::kOrigin + translation();
    // The columns come back with whatever scale the matrix holds; they are unit vectors only if
    // the matrix does not scale.
    xAxis = column(*this, 0);
    yAxis = column(*this, 1);
    zAxis = column(*this, 2);
}

AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& m1, const AcGeMatrix3d& m2) {
    // The product is collected in a separate matrix because preMultBy and postMultBy pass this
    // matrix as an operand; writing in place would feed finished entries into later sums.
    AcGeMatrix3d product;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m1.entry[r][k] * m2.entry[k][c];
            product.entry[r][c] = sum;
        }
    return *this = product;
}

AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) {
    // With column vectors the left factor acts last, so this adds a step after the present
    // transform.
    return setToProduct(left, *this);
}

AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) {
    // The right factor acts on a point first, so this puts a step before the present transform.
    return setToProduct(*this, right);
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& right) const {
    return AcGeMatrix3d().setToProduct(*this, right);
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& right) {
    return postMultBy(right);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    AcGeMatrix3d result;
    // A singular matrix gives identity with no sign of failure; callers who must tell the
    // difference need the overload that returns a bool.
    if (!inverse(result))
        return kIdentity;
    return result;
}

// Works on copies and writes the result at the very end, so a failure leaves the caller's matrix
// alone and the result may even be this matrix itself.
bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const {
    if (isSingularWithin(*this, tol))
        return false;
    // Gauss-Jordan with partial pivoting on [this | I].
    AcGeMatrix3d a = *this;
    AcGeMatrix3d inv;
    for (int c = 0; c < 4; ++c) {
        // Taking the largest entry of the column limits rounding errors and steps past a zero on
        // the diagonal, as in a matrix that swaps X and Y.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::abs(a.entry[r][c]) > std::abs(a.entry[pivot][c]))
                pivot = r;
        if (a.entry[pivot][c] == 0.0)
            return false;
        // Each row operation is applied to both halves alike; once the left one has become the
        // identity, the right one holds the inverse.
        std::swap(a.entry[c], a.entry[pivot]);
        std::swap(inv.entry[c], inv.entry[pivot]);
        double scaleRow = 1.0 / a.entry[c][c];
        for (int k = 0; k < 4; ++k) {
            a.entry[c][k] *= scaleRow;
            inv.entry[c][k] *= scaleRow;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == c || a.entry[r][c] == 0.0)
                continue;
            // Saved first because the loop sets this entry to zero when k reaches c, and the later
            // columns still need its value.
            double factor = a.entry[r][c];
            for (int k = 0; k < 4; ++k) {
                a.entry[r][k] -= factor * a.entry[c][k];
                inv.entry[r][k] -= factor * inv.entry[c][k];
            }
        }
    }
    result = inv;
    return true;
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
    return *this = inverse();
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
    // The point tolerance serves here as a plain ratio for the scale-free test, not as a distance.
    return isSingularWithin(*this, tol.equalPoint());
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
    AcGeMatrix3d t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t.entry[r][c] = entry[c][r];
    return t;
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
    return *this = transpose();
}

double AcGeMatrix3d::det() const {
    const auto& m = entry;
    // Laplace expansion over the 2x2 minors of the top two and bottom two rows.
    double s0 = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    double s1 = m[0][0] * m[1][2] - m[1][0] * m[0][2];
    double s2 = m[0][0] * m[1][3] - m[1][0] * m[0][3];
    double s3 = m[0][1] * m[1][2] - m[1][1] * m[0][2];
    double s4 = m[0][1] * m[1][3] - m[1][1] * m[0][3];
    double s5 = m[0][2] * m[1][3] - m[1][2] * m[0][3];
    double c5 = m[2][2] * m[3][3] - m[3][2] * m[2][3];
    double c4 = m[2][1] * m[3][3] - m[3][1] * m[2][3];
    double c3 = m[2][1] * m[3][2] - m[3][1] * m[2][2];
    double c2 = m[2][0] * m[3][3] - m[3][0] * m[2][3];
    double c1 = m[2][0] * m[3][2] - m[3][0] * m[2][2];
    double c0 = m[2][0] * m[3][1] - m[3][0] * m[2][1];
    // Each top minor is paired with the bottom minor of the two columns it leaves out, so s0 from
    // columns 0 and 1 goes with c5 from columns 2 and 3. For a bottom row of 0 0 0 1 this shrinks
    // to the determinant of the 3x3 linear part.
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The top of the fourth column holds distances and gets the point tolerance; the other
            // entries are axis components or the bottom row and get the vector tolerance.
            double allowed = c == 3 && r < 3 ? tol.equalPoint() : tol.equalVector();
            if (std::abs(entry[r][c] - m.entry[r][c]) > allowed)
                return false;
        }
    return true;
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
    AcGeVector3d x = column(*this, 0), y = column(*this, 1), z = column(*this, 2);
    // Only the right angles are tested, so the three axes may differ in length and a mirroring
    // matrix passes too.
    return x.isPerpendicularTo(y, tol) && y.isPerpendicularTo(z, tol) && z.isPerpendicularTo(x, tol);
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
    if (!isScaledOrtho(tol))
        return false;
    double lx = column(*this, 0).length();
    // The permitted difference grows with the length of the X axis, so the verdict does not depend
    // on the overall scale.
    double allowed = tol.equalVector() * lx;
    return std::abs(column(*this, 1).length() - lx) <= allowed &&
           std::abs(column(*this, 2).length() - lx) <= allowed;
}

double AcGeMatrix3d::scale() const {
    // For unequal scales the largest one wins: axis lengths 2, 3 and 1 give 3.
    return std::max({column(*this, 0).length(), column(*this, 1).length(), column(*this, 2).length()});
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
    // The setter returns a reference to the temporary, and returning by value copies it before the
    // temporary ends.
    return AcGeMatrix3d().setToTranslation(v);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    return AcGeMatrix3d().setToRotation(angle, axis, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
    return AcGeMatrix3d().setToScaling(factor, center);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point) {
    return AcGeMatrix3d().setToMirroring(point);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) {
    return AcGeMatrix3d().setToMirroring(plane);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line) {
    return AcGeMatrix3d().setToMirroring(line);
}

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
    return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis,
                                             toYAxis, toZAxis);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
    return AcGeMatrix3d().setToWorldToPlane(normal);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) {
    return AcGeMatrix3d().setToWorldToPlane(plane);
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    return AcGeMatrix3d().setToPlaneToWorld(normal);
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) {
    // Takes the plane's own origin and axes, whereas the overload for a bare normal picks its X
    // axis itself and stays at the world origin.
    return AcGeMatrix3d().setToPlaneToWorld(plane);
}
