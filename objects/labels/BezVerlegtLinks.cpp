/*
 * Keeps the links between labels, their markers and the shapes they describe consistent in both
 * directions. A shape's link reactor lists its labels, and a label names its shape as its first
 * marker. One repair starts from a reactor's list and corrects the labels; the other walks the
 * drawing's labels and corrects markers and reactors. Objects are opened one step at a time,
 * mostly in short scopes, so that a label is closed before a function that opens it again runs.
 */
#include "BezVerlegtLinks.h"

#include "LinkReactors.h"
#include "ModuleHelpers.h"
#include "ObjectsService.h"
#include "QZTRBezVerlegt.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRMark.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneSingle.h"
#include "QZTRMarkStrich.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"

#include "DrawingSelection.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"

namespace {

// A template because the two reactor classes offer the same list methods. A label that does not
// open is taken off the list. The result counts just the labels whose first marker changed: with
// one unopenable, one pointing to another shape and one correct label, it is 1.
template <class Reactor> int repairLabelList(Reactor& reactor, AcDbObjectId shapeId)
{
    int count = 0;
    for (const AcDbObjectId& labelId : reactor.getBezVerlegt()) {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (label.openStatus() != Acad::eOk) {
            reactor.removeBezVerlegt(labelId);
            continue;
        }
        // The base point is put at z = 0 for each label that opens, even when its link is right,
        // and this is not counted.
        const AcGePoint3d point = label->basePoint();
        label->setBasePoint(AcGePoint3d(point.x, point.y, 0.0));
        if (label->getMarkIdAt(0) != shapeId) {
            label->setFirstMarkId(shapeId);
            ++count;
        }
    }
    return count;
}

// Adds to the caller's count instead of returning its own, one for each marker whose back link was
// wrong. Markers that do not open are skipped and stay in the label's list.
void relinkMarkers(const QZTRBezVerlegt& label, int& count)
{
    for (const AcDbObjectId& markId : label.getMarkIds()) {
        AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (mark.openStatus() != Acad::eOk)
            continue;
        if (mark->bezVerlegt() != label.objectId()) {
            mark->setBezVerlegt(label.objectId());
            ++count;
        }
        // These three marker kinds take over the label's base point on each run, whether or not
        // the link was wrong, and without being counted.
        if (mark->isKindOf(QZTRMarkStrich::desc()) || mark->isKindOf(QZTRMarkSpinne::desc()) ||
            mark->isKindOf(QZTRMarkSpinneSingle::desc()))
            mark->setBasePoint(label.basePoint());
    }
}

} // namespace

// The bar reactor takes precedence; the other kind is looked up only when the shape has no bar
// reactor.
AcDbObjectId shapeLinkReactorId(AcDbObjectId shapeId)
{
    const AcDbObjectId barReactor = getLinkReactorId(shapeId, QZTRPosHerausReact::desc());
    return barReactor.isNull() ? getLinkReactorId(shapeId, QZTRDivHerausReact::desc()) : barReactor;
}

// True means that the label was newly entered. A label already listed gives false, just like a
// missing reactor, so relinkLabels() can count real changes and a second run adds nothing.
bool addBezVerlegtToReact(AcDbObjectId labelId)
{
    // The id is copied out so that the label is closed again before the reactor is opened for
    // write.
    AcDbObjectId labelled;
    {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            return false;
        labelled = label->getMarkIdAt(0);
    }
    // Opened as a plain AcDbObject because either reactor class may come back; the casts below
    // decide. A null id fails to open and ends here.
    AcDbObjectPointer<AcDbObject> reactor(shapeLinkReactorId(labelled), AcDb::kForWrite);
    if (reactor.openStatus() != Acad::eOk)
        return false;
    if (QZTRPosHerausReact* links = QZTRPosHerausReact::cast(reactor.object());
        links != nullptr && !links->hasBezVerlegt(labelId)) {
        links->addBezVerlegt(labelId);
        return true;
    }
    if (QZTRDivHerausReact* links = QZTRDivHerausReact::cast(reactor.object());
        links != nullptr && !links->hasBezVerlegt(labelId)) {
        links->addBezVerlegt(labelId);
        return true;
    }
    return false;
}

// The result 0 can mean that all links were right, that the reactor did not open or that it is of
// neither class.
int repairListedLabels(AcDbObjectId shapeId, AcDbObjectId reactorId)
{
    AcDbObjectPointer<AcDbObject> reactor(reactorId, AcDb::kForWrite);
    if (reactor.openStatus() != Acad::eOk)
        return 0;
    if (QZTRPosHerausReact* links = QZTRPosHerausReact::cast(reactor.object()))
        return repairLabelList(*links, shapeId);
    if (QZTRDivHerausReact* links = QZTRDivHerausReact::cast(reactor.object()))
        return repairLabelList(*links, shapeId);
    return 0;
}

int relinkLabels()
{
    int count = 0;
    for (const AcDbObjectId& labelId : entitiesOfType(L"QZTRBezVerlegt")) {
        // Kept outside the scope because the label must be closed before addBezVerlegtToReact()
        // opens it itself.
        Adesk::UInt16 type = 0;
        {
            AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
            if (label.openStatus() != Acad::eOk)
                continue;
            type = label->markType();
            // Types below kFree have their markers pointed back at them, which needs the label
            // still open. The total mixes both repairs: a label with two wrong markers adds 2, a
            // newly listed one adds 1.
            if (type < QZTRBezVerlegt::kFree)
                relinkMarkers(*label.object(), count);
        }
        if ((type == QZTRBezVerlegt::kFree || type == QZTRBezVerlegt::kLinked) && addBezVerlegtToReact(labelId))
            ++count;
    }
    return count;
}

// Works in three steps for each label: reset its delta counts, find the shape it belongs to, then
// mark the label named by that shape as modified. If the shape does not open, the counts have
// already been reset but nothing is marked.
void updateChangedLabels(KOBAR_ArxService& service)
{
    for (const AcDbObjectId& labelId : service.getBezVerlegtIds()) {
        AcDbObjectId shapeId;
        {
            AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
            if (label.openStatus() != Acad::eOk)
                continue;
            shapeId = label->getPosHeraus();
            resetDeltaCounts(label.object());
        }
        // Stays null when the shape is of neither class below. Declared outside the scope so that
        // the shape is closed before its label is marked.
        AcDbObjectId shapeLabel;
        {
            AcDbEntityPointer shape(shapeId, AcDb::kForRead);
            if (shape.openStatus() != Acad::eOk)
                continue;
            if (const QZTRPosHeraus* bar = QZTRPosHeraus::cast(shape.object()))
                shapeLabel = bar->bezHeraus();
            else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(shape.object()))
                shapeLabel = special->bezHeraus();
        }
        markEntityModified(shapeLabel);
    }
}
