#pragma once
// Drags the number box of a new mesh marker, with a rubber band from its first leader point.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"

class KOBAR_ArxService;
class QZTRMatteMark;

class KOBAR_MeshMarkJig : public AcEdJig {
public:
    explicit KOBAR_MeshMarkJig(QZTRMatteMark* mark);

    // One drag; accepted when it ends with a point.
    void run(KOBAR_ArxService& service);
    bool accepted() const { return accepted_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    QZTRMatteMark* mark_;
    AcGePoint3d current_;
    bool accepted_ = false;
};
