#pragma once
// What the line distribution and the single section bar share: one drawn bar stands for the
// distribution (a line in view, a dot in section), placed from a base point, and the other
// distributions of the kind that share its label share its position.
#include "QZTRAus.h"

#include "ge/AcGePoint3d.h"

class OneBarDistribution : public QZTRAus {
public:
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);

    // Every other distribution of this kind on the label takes this one's position.
    void upDateOther() override;

protected:
    OneBarDistribution();
    ~OneBarDistribution() override;

    // The kinds file it in their own blocks.
    AcGePoint3d basePoint_;
};
