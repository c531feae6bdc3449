#pragma once
// What the host's drag copy of a placement (an in-memory copy) keeps of the placement it was made
// from. When a stretch moves only the marker point, the copy stops drawing and the original is no
// longer shown highlighted.
#include "db/AcDbObjectId.h"

class AcDbObject;

class DragOrigin {
public:
    void setSource(AcDbObjectId sourceId) { sourceId_ = sourceId; }
    AcDbObjectId source() const { return sourceId_; }
    // The id the placement answers to: its own in a drawing, its source's for a drag copy.
    AcDbObjectId selfId(const AcDbObject& placement) const;
    // Nothing for a placement in the drawing.
    void hide(const AcDbObject& placement);
    // False only for a hidden drag copy.
    bool draws(const AcDbObject& placement) const;

private:
    AcDbObjectId sourceId_;
    bool drawn_ = true;
};
