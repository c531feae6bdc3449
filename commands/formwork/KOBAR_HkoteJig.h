#pragma once
// Drags a new height mark by its apex. The corner keywords turn its text to another corner, the
// base keyword (or Enter) asks for a new base point and level; the drag goes on after each.
#include "db/AcDbObjectId.h"
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

class KOBAR_ArxService;
class QZTRHkote;

class KOBAR_HkoteJig : public AcEdJig {
public:
    // The marker shows the mark's base; the jig replaces it when the base changes.
    KOBAR_HkoteJig(KOBAR_ArxService& service, QZTRHkote* mark, AcDbObjectId marker);

    // Drags until the user gives a point (placed), cancels, or cancels a new base.
    void run();
    bool placed() const { return placed_; }
    AcDbObjectId marker() const { return marker_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    QZTRHkote* mark_;
    AcDbObjectId marker_;
    CString keywordList_;
    AcGePoint3d current_;
    bool placed_ = false;
};
