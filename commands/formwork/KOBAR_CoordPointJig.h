#pragma once
// Drags a new coordinate point into place; its keywords turn the label to another corner and the
// drag goes on.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

class KOBAR_ArxService;
class QZTRCoordPoint;

class KOBAR_CoordPointJig : public AcEdJig {
public:
    KOBAR_CoordPointJig(KOBAR_ArxService& service, QZTRCoordPoint* point);

    // Drags until the user gives a point (placed), cancels or answers with nothing.
    void run();
    bool placed() const { return placed_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    QZTRCoordPoint* point_;
    CString keywordList_;
    AcGePoint3d current_;
    bool placed_ = false;
};
