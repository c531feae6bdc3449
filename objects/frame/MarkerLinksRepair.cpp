#include "MarkerLinksRepair.h"

#include "MarkerHolder.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "DrawingSelection.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"

namespace {

// The marker the object names; null when it cannot be opened.
AcDbObjectId markerNamedBy(AcDbObjectId objectId)
{
    AcDbObjectPointer<AcDbEntity> object(objectId, AcDb::kForRead);
    return object.openStatus() == Acad::eOk ? markerOf(*object.object()) : AcDbObjectId::kNull;
}

// The object the marker marks; null when it cannot be opened.
AcDbObjectId markedBy(AcDbObjectId markId)
{
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
    return mark.openStatus() == Acad::eOk ? mark->posAus() : AcDbObjectId::kNull;
}

bool setMarkerOf(AcDbObjectId markedId, AcDbObjectId markId)
{
    AcDbObjectPointer<AcDbEntity> marked(markedId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    return marked.openStatus() == Acad::eOk && setMarkerOf(*marked.object(), markId);
}

// Two markers on one object: the one it names keeps it, so that a second pass finds nothing.
int nameMarker(AcDbObjectId markedId, AcDbObjectId markId)
{
    const AcDbObjectId named = markerNamedBy(markedId);
    if (named == markId || markedBy(named) == markedId)
        return 0;
    return setMarkerOf(markedId, markId) ? 1 : 0;
}

// Only the labels of markers list markers; free and linked labels list the shape they label.
int listInLabel(AcDbObjectId labelId, AcDbObjectId markId)
{
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (label.openStatus() != Acad::eOk || label->markType() >= QZTRBezVerlegt::kFree ||
        label->getMarkIds().contains(markId))
        return 0;
    label->addMarkId(markId);
    return 1;
}

} // namespace

int claimMarker(AcDbObjectId markedId, AcDbObjectId markId)
{
    if (markId.isNull())
        return 0;
    const AcDbObjectId former = markedBy(markId);
    if (former == markedId)
        return 0;
    if (markerNamedBy(former) == markId)
        return setMarkerOf(markedId, AcDbObjectId::kNull) ? 1 : 0;
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (mark.openStatus() != Acad::eOk)
        return 0;
    mark->setPosAus(markedId);
    return 1;
}

int relinkMarkers()
{
    int count = 0;
    for (const AcDbObjectId& markId : entitiesOfType(L"QZTRMark*")) {
        AcDbObjectId markedId;
        AcDbObjectId labelId;
        {
            AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
            if (mark.openStatus() != Acad::eOk)
                continue;
            markedId = mark->posAus();
            labelId = mark->bezVerlegt();
        }
        count += nameMarker(markedId, markId);
        count += listInLabel(labelId, markId);
    }
    return count;
}
