#pragma once
// Drags a new labelled point symbol (a coordinate or height point) into place; the corner
// keywords of its prompt turn the label to another corner and the drag goes on.
#include "CornerDragJig.h"

class AcDbBlockReference;

class LabelledPointJig : public CornerDragJig {
protected:
    // The prompt (13, promptNumber) offers the corner keywords.
    LabelledPointJig(KOBAR_ArxService& service, AcDbBlockReference* point, int promptNumber);

    void moveTo(const AcGePoint3d& point) override;

private:
    AcDbBlockReference* point_;
};
