#include "StraightBarRow.h"

#include "QZTRAusRand.h"
#include "QZTRAusRaster.h"
#include "QZTRAusSchnitt.h"

template <class Kind>
AcGePoint3d StraightBarRow<Kind>::startPoint() const
{
    this->assertReadEnabled();
    return startPoint_;
}

template <class Kind>
Acad::ErrorStatus StraightBarRow<Kind>::setStartPoint(const AcGePoint3d& point)
{
    this->assertWriteEnabled();
    startPoint_ = point;
    return Acad::eOk;
}

template <class Kind>
AcGePoint3d StraightBarRow<Kind>::endPoint() const
{
    this->assertReadEnabled();
    return endPoint_;
}

template <class Kind>
Acad::ErrorStatus StraightBarRow<Kind>::setEndPoint(const AcGePoint3d& point)
{
    this->assertWriteEnabled();
    endPoint_ = point;
    return Acad::eOk;
}

template <class Kind>
BarRowPath StraightBarRow<Kind>::barRowPath() const
{
    bool barsOnLeft = true;
    if constexpr (kBarsOnEitherSide)
        barsOnLeft = this->side() == 0;
    return BarRowPath::straight(startPoint(), endPoint(), barsOnLeft);
}

template <class Kind>
void StraightBarRow<Kind>::setBarRowPath(const BarRowPath& path)
{
    setStartPoint(path.startPoint());
    setEndPoint(path.endPoint());
}

template <class Kind>
void StraightBarRow<Kind>::stretchEndPoints(const AcGeMatrix3d& matrix, bool start)
{
    const bool turnedRound = this->moveStraightEnd(matrix, start);
    if constexpr (kBarsOnEitherSide) {
        if (turnedRound)
            this->setSide(this->side() == 0 ? 1 : 0);
    }
}

template class StraightBarRow<QZTRAusRand>;
template class StraightBarRow<QZTRAusSchnitt>;
template class StraightBarRow<QZTRAusRaster>;
