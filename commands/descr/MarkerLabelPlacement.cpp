/*
 * Gives a marker already in the drawing a label that the user drags into place. placeBezOnMark
 * first writes the distribution's multiplier back, then chooses by marker type: for some only the
 * new label is dragged, for others a temporary copy of the marker moves with it while the original
 * is hidden. An accepted drag ends in addPlacedLabel, which appends and links the label and opens
 * it for editing; a cancelled one is undone.
 */
#include "MarkerLabelPlacement.h"

#include "DescrLabels.h"
#include "KOBAR_BezVerlegtJig.h"
#include "MarkerPlacement.h"

#include "DistributionMarkers.h"
#include "QZTRAus.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "CommandUndo.h"

#include "db/AcDbObjectPointer.h"
#include "rx/SwallowedShortage.h"

#include <memory>

namespace {

// The placed label joins the drawing and its marker names it.
void addPlacedLabel(KOBAR_ArxService& service, AcDbObjectId markerId, std::unique_ptr<QZTRBezVerlegt> label)
{
    AcDbObjectId labelId;
    if (!appendMarkerLabel(markerId, std::move(label), labelId))
        return;
    updateBezLinks(labelId);
    editAfterPlacing(service, labelId);
}

// True when the user put the label down; false after Escape.
bool dragLabel(KOBAR_ArxService& service, QZTRBezVerlegt* label, const AcGePoint3d& start)
{
    KOBAR_BezVerlegtJig jig(service, label, start);
    jig.run();
    return jig.accepted();
}

// The marker in the drawing hides while its copy follows the cursor (short of memory, the command's
// walk back shows it again).
class HiddenWhileDragged {
public:
    explicit HiddenWhileDragged(AcDbObjectId markerId) : markerId_(markerId) { show(AcDb::kInvisible); }
    ~HiddenWhileDragged()
    {
        noteShortageOf([this] { show(AcDb::kVisible); });
    }
    HiddenWhileDragged(const HiddenWhileDragged&) = delete;
    HiddenWhileDragged& operator=(const HiddenWhileDragged&) = delete;

private:
    void show(AcDb::Visibility visibility) const
    {
        AcDbEntityPointer marker(markerId_, AcDb::kForWrite);
        if (marker.openStatus() == Acad::eOk)
            marker->setVisibility(visibility);
    }

    AcDbObjectId markerId_;
};

void placeBezOnMarkDirect(KOBAR_ArxService& service, AcDbObjectId markerId, int kind)
{
    std::unique_ptr<QZTRBezVerlegt> label;
    AcGePoint3d start;
    {
        // The marker is closed with this block, before appendMarkerLabel opens it for write. The
        // start point is kept for the drag.
        AcDbObjectPointer<QZTRMark> marker(markerId, AcDb::kForRead);
        if (marker.openStatus() != Acad::eOk)
            return;
        start = marker->basePoint();
        label.reset(createBezVerlegt(service, kind, marker.object()));
    }
    if (label == nullptr)
        return;
    label->addMarkId(markerId);
    if (!dragLabel(service, label.get(), start)) {
        // Takes back the layers and styles the new label asked for.
        undoLastCommand();
        return;
    }
    addPlacedLabel(service, markerId, std::move(label));
}

void placeBezOnMarkCopy(KOBAR_ArxService& service, AcDbObjectId markerId, int kind)
{
    const std::unique_ptr<AcDbEntity> copyEntity = createTempMarkCopy(markerId);
    // Null both when no copy was made and when the copy is not a marker. copyEntity keeps the
    // ownership, and the copy itself never enters the drawing.
    QZTRMark* copy = QZTRMark::cast(copyEntity.get());
    if (copy == nullptr)
        return;
    {
        std::unique_ptr<QZTRBezVerlegt> label(createBezVerlegt(service, kind, copy));
        if (label == nullptr)
            return;
        pairForDrag(*copy, std::move(label));
    }
    bool accepted = false;
    {
        // The guard's block ends before the result is looked at, so the original is shown again
        // after an accepted and a cancelled drag alike, and is closed for the write below.
        const HiddenWhileDragged hidden(markerId);
        accepted = dragLabel(service, QZTRBezVerlegt::cast(copy->tempBez()), copy->basePoint());
    }
    if (!accepted) {
        undoLastCommand();
        return;
    }
    std::unique_ptr<QZTRBezVerlegt> label = takeDraggedLabel(*copy);
    if (label == nullptr)
        return;
    {
        AcDbObjectPointer<QZTRMark> marker(markerId, AcDb::kForWrite);
        if (marker.openStatus() != Acad::eOk)
            return;
        // Only the base point is carried over from the dragged copy to the real marker.
        marker->setBasePoint(copy->basePoint());
    }
    // The label was built for the copy, so it gets the id of the real marker here.
    label->addMarkId(markerId);
    addPlacedLabel(service, markerId, std::move(label));
}

} // namespace

void placeBezOnMark(KOBAR_ArxService& service, AcDbObjectId markerId)
{
    {
        // The distribution's own multiplier rules apply again now that its marker gets a label.
        AcDbObjectPointer<QZTRAus> distribution(markedObject(markerId), AcDb::kForWrite);
        // For a marker on a placed bar the open as QZTRAus fails and this step is skipped.
        if (distribution.openStatus() == Acad::eOk)
            distribution->setMulti(distribution->multi());
    }
    // The marker type is also passed on as the label kind, so the two numberings have to agree.
    switch (const int kind = markTypeOf(markerId)) {
    case kMarkKamm:
    case kMarkLinie:
        placeBezOnMarkDirect(service, markerId, kind);
        break;
    case kMarkStrich:
    case kMarkSpinne:
    case kMarkSpinneSingle:
        placeBezOnMarkCopy(service, markerId, kind);
        break;
    default:
        break;
    }
}
