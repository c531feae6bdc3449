#include "OneBarDistribution.h"

OneBarDistribution::OneBarDistribution() = default;
OneBarDistribution::~OneBarDistribution() = default;

AcGePoint3d OneBarDistribution::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus OneBarDistribution::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

void OneBarDistribution::upDateOther()
{
    relinkLabelledOthers(isA());
}
