#pragma once
// Drags a new height mark by its apex. The corner keywords turn its text to another corner, the
// base keyword (or Enter) asks for a new base point and level; the drag goes on after each.
#include "CornerDragJig.h"

#include "db/AcDbObjectId.h"

class QZTRHkote;

class KOBAR_HkoteJig : public CornerDragJig {
public:
    // The marker shows the mark's base; the jig replaces it when the base changes.
    KOBAR_HkoteJig(KOBAR_ArxService& service, QZTRHkote* mark, AcDbObjectId marker);

    AcDbObjectId marker() const { return marker_; }

protected:
    void setCorner(int corner) override;
    void moveTo(const AcGePoint3d& point) override;
    // The base keyword or Enter: a new base; cancelling it ends the drag.
    bool answer(DragStatus status) override;
    // Where the mark could not show its level it is not placed.
    bool canBePlaced() const override;

private:
    QZTRHkote* mark_;
    AcDbObjectId marker_;
};
