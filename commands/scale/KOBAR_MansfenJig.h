#pragma once
// Drags the outline of a new layout viewport by its lower-left corner.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

class AcDbPolyline;

class KOBAR_MansfenJig : public AcEdJig {
public:
    // The outline is not in the database and stays the caller's.
    explicit KOBAR_MansfenJig(AcDbPolyline* outline);

    // One drag; the prompt's keywords are shown, not taken.
    void doIt(const CString& prompt);
    bool accepted() const { return accepted_; }
    // Where the lower-left corner was placed.
    const AcGePoint3d& point() const { return current_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    AcDbPolyline* outline_;
    AcGePoint3d last_;
    AcGePoint3d current_;
    bool accepted_ = false;
};
