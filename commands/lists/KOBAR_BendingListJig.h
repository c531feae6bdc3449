#pragma once
// Drags a new bending schedule into place; its keyword sets the schedule's maximum height and the
// drag goes on.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

class KOBAR_ArxService;
class QZTRBiegeListe;

class KOBAR_BendingListJig : public AcEdJig {
public:
    KOBAR_BendingListJig(KOBAR_ArxService& service, QZTRBiegeListe* schedule);

    // Drags until the user gives a point (placed) or cancels or answers another keyword.
    void run();
    bool placed() const { return placed_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    QZTRBiegeListe* schedule_;
    CString keywordList_;
    AcGePoint3d current_;
    bool placed_ = false;
};
