#pragma once

// The pair of tolerances every geometric comparison takes: points are equal when they lie within
// equalPoint of each other, vectors when their difference (or, for directions, the difference of
// their unit vectors) is within equalVector.
class AcGeTol {
public:
    static constexpr double kDefaultTolerance = 1e-10;

    constexpr AcGeTol() = default;
    constexpr AcGeTol(double equalPoint, double equalVector)
        : equalPoint_(equalPoint), equalVector_(equalVector) {}

    constexpr double equalPoint() const { return equalPoint_; }
    constexpr double equalVector() const { return equalVector_; }
    void setEqualPoint(double value) { equalPoint_ = value; }
    void setEqualVector(double value) { equalVector_ = value; }

private:
    double equalPoint_ = kDefaultTolerance;
    double equalVector_ = kDefaultTolerance;
};
