#pragma once
// Drags a new labelled point symbol (a coordinate or height point) into place; the corner
// keywords of its prompt turn the label to another corner and the drag goes on.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

class AcDbBlockReference;
class KOBAR_ArxService;

class LabelledPointJig : public AcEdJig {
public:
    // Drags until the user gives a point (placed), cancels or answers with anything else.
    void run();
    bool placed() const { return placed_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

protected:
    // The prompt (13, promptNumber) offers the corner keywords.
    LabelledPointJig(KOBAR_ArxService& service, AcDbBlockReference* point, int promptNumber);
    virtual void setCorner(int corner) = 0;

private:
    KOBAR_ArxService& service_;
    AcDbBlockReference* point_;
    int promptNumber_;
    CString keywordList_;
    AcGePoint3d current_;
    bool placed_ = false;
};
