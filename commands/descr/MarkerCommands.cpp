// The marker commands: a dash, spider, comb or line marker for a placed bar or distribution that
// has none, with its label, placed with a jig; a new dash or spider may join an existing label
// instead. The distribution's multiplier and links change only when the marker is placed.
#include "DescrCommands.h"
#include "DescrLabels.h"
#include "DescrTexts.h"
#include "KOBAR_BezVerlegtJig.h"
#include "KOBAR_MarkCombJig.h"
#include "KOBAR_MarkDashJig.h"
#include "KOBAR_MarkSpiderMultiJig.h"
#include "KOBAR_MarkSpiderSingleJig.h"
#include "MarkerHolder.h"
#include "MarkerPlacement.h"

#include "QZTRAus.h"
#include "QZTRAusLinie.h"
#include "QZTRAusMulti.h"
#include "QZTRAusRand.h"
#include "QZTRAusRaster.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittSingle.h"
#include "QZTRBezVerlegt.h"
#include "QZTRDivVerlegt.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkLinie.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneSingle.h"
#include "QZTRMarkStrich.h"
#include "QZTRPosVerlegt.h"

#include "CommandInput.h"
#include "CommandUndo.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "rx/SwallowedShortage.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int kSpiderTargetPrompt = 2;
constexpr int kSpiderWrongNote = 4;
constexpr int kCombWrongNote = 15;
constexpr int kGridTargetPrompt = 18;
constexpr int kGridWrongNote = 19;
constexpr int kCombTargetPrompt = 20;
constexpr int kDashTargetPrompt = 21;
constexpr int kDashWrongNote = 22;

// Keys for getLayerId. Dash and line markers take two of them: their own layer and kCrossLayer,
// which goes to setLayerQuer.
constexpr int kCrossLayer = 28;
constexpr int kSpiderLayer = 29;
constexpr int kCombLayer = 30;
constexpr int kLineLayer = 31;
constexpr int kDashLayer = 32;
// The AutoCAD colour index for ByLayer: the marker takes the colour of the layer set on it.
constexpr Adesk::UInt16 kByLayer = 256;

// The picked object and the point where it was picked. Only markDash reads the point; the other
// markers start from the distribution's mid point or from the origin.
struct Target {
    AcDbObjectId id;
    AcGePoint3d point;
};

// Asks until the user picks an object the marker may mark; one that has a marker already is named
// and ends the pick. Nothing when the user ends the pick or the object cannot be opened.
std::optional<Target> pickTarget(KOBAR_ArxService& service, int prompt, int wrongNote,
                                 const std::function<bool(const AcDbEntity&)>& accepts)
{
    const CommandPrompt asked = descrPrompt(service, prompt);
    for (;;) {
        const EntityPick pick = pickDescrEntity(service, asked);
        if (pick.result != EntityPick::Result::Picked)
            return std::nullopt;
        // The read open ends with each pass of the loop. The caller gets only the id and can open
        // the object for write later, which an object still open for read would refuse.
        AcDbEntityPointer object(pick.id, AcDb::kForRead);
        if (object.openStatus() != Acad::eOk)
            return std::nullopt;
        if (!accepts(*object)) {
            printDescrText(service, wrongNote);
            continue;
        }
        if (!markerOf(*object).isNull()) {
            printDescrText(service, kHasMarkerNote);
            return std::nullopt;
        }
        return Target{pick.id, pick.point};
    }
}

// The counts, multiplier and remark of the object the label's first marker marks, given to the
// object a new marker of that label marks.
void copyLinkedData(AcDbObjectId labelId, AcDbEntity& target)
{
    // Only the id leaves the block below, so the label and its first marker are closed again
    // before the marked object is opened.
    AcDbObjectId markedId;
    {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            return;
        // placeMarker has added the new marker to the label before it calls this, so index 0 has
        // to be an older marker for the copy to bring another object's data.
        AcDbObjectPointer<QZTRMark> marker(label->getMarkIdAt(0), AcDb::kForRead);
        if (marker.openStatus() != Acad::eOk)
            return;
        markedId = marker->posAus();
    }
    AcDbEntityPointer marked(markedId, AcDb::kForRead);
    if (marked.openStatus() != Acad::eOk)
        return;
    // These values go to the target when the source has nothing better: a placed bar has no
    // multiplier and gives 1, and a distribution other than a line distribution gives 0 pieces.
    int pieces = 0;
    int multi = 1;
    ACHAR* memo = nullptr;
    if (const QZTRAus* distribution = QZTRAus::cast(marked.object())) {
        multi = distribution->multi();
        memo = distribution->memo();
        if (const QZTRAusLinie* line = QZTRAusLinie::cast(marked.object()))
            pieces = static_cast<int>(line->pieces());
    } else if (const QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(marked.object())) {
        pieces = static_cast<int>(bar->pieces());
        memo = bar->memo();
    } else if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(marked.object())) {
        pieces = static_cast<int>(special->pieces());
        memo = special->memo();
    }
    marked.close();
    // The CString holds its own copy, so the string handed out by memo() can be freed on the next
    // line. The null test covers a source of none of the three classes.
    const CString remark(memo != nullptr ? memo : L"");
    acutDelString(memo);
    // The target need not be of the source's class; each takes what it can hold. A placed bar with
    // 12 pieces as source gives a line distribution 12 pieces, multiplier 1 and total 0, while a
    // section distribution would take only the multiplier and the remark.
    if (QZTRAus* distribution = QZTRAus::cast(&target)) {
        distribution->setMulti(static_cast<Adesk::UInt8>(multi));
        distribution->setMemo(remark);
        if (QZTRAusLinie* line = QZTRAusLinie::cast(&target)) {
            line->setPieces(static_cast<Adesk::UInt32>(pieces));
            // The total is reset, not copied: the source's total is never read.
            line->setTotal(0);
        }
    } else if (QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(&target)) {
        bar->setPieces(static_cast<Adesk::UInt32>(pieces));
        bar->setTotal(0);
        bar->setMemo(remark);
    } else if (QZTRDivVerlegt* special = QZTRDivVerlegt::cast(&target)) {
        special->setPieces(static_cast<Adesk::UInt32>(pieces));
        special->setTotal(0);
        special->setMemo(remark);
    }
}

// The snap angle follows the marked object while the user drags; it is back when this ends (short
// of memory, when the failed command ends: the data module's editor reactor puts it back).
class SnapAngleGuard {
public:
    SnapAngleGuard(KOBAR_ArxService& service, const std::optional<AcGeVector3d>& direction)
        : service_(service), saved_(service.getSnapAngle()), changed_(direction.has_value())
    {
        if (!changed_)
            return;
        // atan2 gives an angle from -pi to pi; negative ones are moved up a full turn, then the
        // UCS rotation is taken off because the direction is in world coordinates. For direction
        // (0, -1) atan2 gives -pi/2, which becomes 3pi/2; with a UCS turned by pi/2 the snap angle
        // is set to pi.
        double angle = std::atan2(direction->y, direction->x);
        if (angle < 0.0)
            angle += 2.0 * M_PI;
        service_.setSnapAngle(angle - service_.getUCSRotation());
    }
    ~SnapAngleGuard()
    {
        // An exception must not leave a destructor, so the restoring call runs inside
        // noteShortageOf.
        if (changed_)
            noteShortageOf([this] { service_.setSnapAngle(saved_); });
    }
    // A copy would put the angle back a second time when it ended.
    SnapAngleGuard(const SnapAngleGuard&) = delete;
    SnapAngleGuard& operator=(const SnapAngleGuard&) = delete;

private:
    KOBAR_ArxService& service_;
    double saved_;
    // False when no direction was given. The guard then neither sets nor restores the angle, so a
    // change made during the drag stays.
    bool changed_;
};

// All that placeMarker needs to place one marker, whatever its class. The mark functions below
// fill it and move it in; marker and jig must be set, since placeMarker uses both without a test.
struct NewMarker {
    std::unique_ptr<QZTRMark> marker;
    int labelKind = 0;
    // The direction the snap angle follows; none leaves it.
    std::optional<AcGeVector3d> snapDirection;
    // A distribution's multiplier when it gets its marker; none for placed bars.
    std::optional<int> multi;
    // Sections and single sections take the scaling of a label they join.
    bool scalingFromJoined = false;
    // Set this for a QZTRMarkKamm only: placeMarker casts the placed marker to that class and uses
    // the result without a null test.
    bool centred = false;
    // Builds the jig once marker and label are paired. The pointer it gets is borrowed; the plan
    // still owns the marker during the drag.
    std::function<std::unique_ptr<KOBAR_MarkJig>(QZTRMark*)> jig;
};

// Pairs the marker with a temporary label and runs the jig on both. After an accepted drag it
// either appends marker and label to model space, or appends the marker alone and adds it to the
// label the user chose to join. Then marker, label and marked object are linked, the multiplier is
// set, and the label goes on to updateBezLinks and editAfterPlacing.
void placeMarker(KOBAR_ArxService& service, AcDbObjectId targetId, NewMarker plan)
{
    // plan.marker keeps the ownership until an append succeeds, so each early return before that
    // deletes the marker.
    QZTRMark* marker = plan.marker.get();
    {
        std::unique_ptr<QZTRBezVerlegt> label(createBezVerlegt(service, plan.labelKind, marker));
        if (label == nullptr)
            return;
        pairForDrag(*marker, std::move(label));
    }
    bool accepted = false;
    AcDbObjectId joined;
    {
        // Declared before the jig, so the jig is destroyed first and the snap angle is put back
        // after it. The jig's results are copied out before the block ends.
        SnapAngleGuard snap(service, plan.snapDirection);
        std::unique_ptr<KOBAR_MarkJig> jig = plan.jig(marker);
        jig->run();
        accepted = jig->accepted();
        joined = jig->joinedLabel();
    }
    if (!accepted) {
        // The layers and styles the new marker and label asked for go with the command.
        undoLastCommand();
        return;
    }
    // The label comes off the marker in both cases, so that the marker enters the drawing without
    // its drag partner. When an existing label is joined, this copy is discarded at the end of the
    // function.
    std::unique_ptr<QZTRBezVerlegt> label = takeDraggedLabel(*marker);
    if (label == nullptr)
        return;

    AcDbObjectId markerId;
    AcDbObjectId labelId;
    std::optional<int> multi = plan.multi;
    if (joined.isNull()) {
        // The marker goes in first because the label has to record its id, which exists only after
        // the append.
        if (!appendToModelSpace(markerId, marker, true))
            return;
        // The drawing owns the marker from here on; without the release the plan would delete an
        // object that belongs to the database.
        plan.marker.release();
        label->addMarkId(markerId);
        if (!appendToModelSpace(labelId, label.get(), true))
            return;
        label.release();
    } else {
        // Opened before the marker is appended, so a label that cannot be written to ends the
        // command with no new marker in the drawing.
        AcDbObjectPointer<QZTRBezVerlegt> existing(joined, AcDb::kForWrite);
        if (existing.openStatus() != Acad::eOk)
            return;
        marker->setBezVerlegt(joined);
        // A joining marker gives up its dragged position and takes the base point of the label it
        // now shares.
        marker->setBasePoint(existing->basePoint());
        if (!appendToModelSpace(markerId, marker, true))
            return;
        plan.marker.release();
        // The label's multiplier replaces the default one, but only where the plan has a
        // multiplier at all. With a default of 1 and a label showing 3 the distribution gets 3; a
        // placed bar has none and stays without.
        if (multi)
            multi = existing->getMulti();
        existing->addMarkId(markerId);
        int unit = 1;
        int scale = 1;
        existing->getScaling(unit, scale);
        // The label must be closed here: copyLinkedData opens it for read, which fails while it is
        // still open for write. For the same reason its scaling is read before this line.
        existing.close();
        labelId = joined;
        AcDbEntityPointer target(targetId, AcDb::kForWrite);
        if (target.openStatus() == Acad::eOk) {
            // This target pointer closes with the branch, which lets the block near the end open
            // the same object for write again.
            setMarkerOf(*target, markerId);
            copyLinkedData(joined, *target);
            if (QZTRAus* distribution = QZTRAus::cast(target.object()); distribution && plan.scalingFromJoined) {
                distribution->setUnit(static_cast<Adesk::UInt16>(unit));
                distribution->setScale(static_cast<Adesk::UInt16>(scale));
            }
        }
    }
    {
        // A new label has its id only now, after both appends, so the marker is opened again to
        // receive it. For a joined label the same id is set once more.
        AcDbObjectPointer<QZTRMark> placed(markerId, AcDb::kForWrite);
        if (placed.openStatus() == Acad::eOk) {
            placed->setBezVerlegt(labelId);
            if (plan.centred)
                QZTRMarkKamm::cast(placed.object())->centerBasePoint(0);
        }
    }
    {
        AcDbEntityPointer target(targetId, AcDb::kForWrite);
        if (target.openStatus() == Acad::eOk) {
            setMarkerOf(*target, markerId);
            // Comes after copyLinkedData, so the multiplier chosen above wins over the one copied
            // from the object of the label's first marker.
            if (QZTRAus* distribution = QZTRAus::cast(target.object()); distribution && multi)
                distribution->setMulti(static_cast<Adesk::UInt8>(*multi));
        }
    }
    // Marker, label and target are closed by now, so both calls can open them.
    updateBezLinks(labelId);
    editAfterPlacing(service, labelId);
}

// What the marker of a multi-bar distribution starts from: its mid point and the direction the
// snap angle follows.
struct MultiStart {
    AcGePoint3d mid;
    AcGeVector3d direction;
    int number = 0;
};

// Nothing when the object cannot be opened as a QZTRAusMulti. The direction is the distribution's
// normal; with edgeDirection an edge distribution gives its own direction instead, and for another
// class the cast yields null and the normal stays.
std::optional<MultiStart> multiStart(AcDbObjectId targetId, bool edgeDirection)
{
    AcDbObjectPointer<QZTRAusMulti> distribution(targetId, AcDb::kForRead);
    if (distribution.openStatus() != Acad::eOk)
        return std::nullopt;
    MultiStart start{distribution->getMidPoint(), distribution->getNormal(), distribution->getNumber()};
    if (edgeDirection)
        if (const QZTRAusRand* edge = QZTRAusRand::cast(distribution.object()))
            start.direction = edge->getDirection();
    return start;
}

void markDash(KOBAR_ArxService& service, const Target& target)
{
    // The number goes to the jig. The object is read in a block of its own so that it is closed
    // before placeMarker opens it for write.
    int number = 0;
    AcGePoint3d objectPoint = target.point;
    bool lineDistribution = false;
    {
        AcDbEntityPointer object(target.id, AcDb::kForRead);
        if (object.openStatus() != Acad::eOk)
            return;
        if (const QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(object.object())) {
            number = bar->getNumber();
        } else if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(object.object())) {
            number = special->getNumber();
        } else if (const QZTRAusLinie* line = QZTRAusLinie::cast(object.object())) {
            number = line->getNumber();
            // A line distribution supplies the point on its bar, while a placed bar or special
            // keeps the point where the user picked it. Only the line distribution gets a
            // multiplier further down.
            objectPoint = line->getBarPoint();
            lineDistribution = true;
        }
    }
    auto dash = std::make_unique<QZTRMarkStrich>();
    dash->setPosAus(target.id);
    dash->setObjectPoint(objectPoint);
    dash->setClosestPoint();
    dash->setLayer(service.getLayerId(kDashLayer));
    dash->setColorIndex(kByLayer);
    dash->setLayerQuer(service.getLayerId(kCrossLayer));
    dash->setBasePoint(AcGePoint3d::kOrigin);
    NewMarker plan;
    // Has to be read before the next line, where the move leaves dash empty.
    plan.snapDirection = dash->normalVector();
    plan.marker = std::move(dash);
    plan.labelKind = QZTRBezVerlegt::kDash;
    if (lineDistribution)
        plan.multi = service.getIntData(L"defaultMulti");
    plan.jig = [&service, number](QZTRMark* marker) -> std::unique_ptr<KOBAR_MarkJig> {
        // The plan carries the marker as a plain QZTRMark; the cast brings back the class that
        // this jig works on.
        return std::make_unique<KOBAR_MarkDashJig>(service, QZTRMarkStrich::cast(marker), number);
    };
    placeMarker(service, target.id, std::move(plan));
}

void markComb(KOBAR_ArxService& service, const Target& target, bool edge)
{
    // The edge flag decides three things together: the direction for the snap angle, the setting
    // that the comb type is read from, and the jig's mode. An edge gives its own direction,
    // combBorderType and mode 1; a section gives its normal, combCutType and mode 0.
    const std::optional<MultiStart> start = multiStart(target.id, edge);
    if (!start)
        return;
    auto comb = std::make_unique<QZTRMarkKamm>();
    comb->setPosAus(target.id);
    comb->setBasePoint(start->mid);
    comb->setType(static_cast<Adesk::Int16>(service.getIntData(edge ? L"combBorderType" : L"combCutType")));
    comb->setMode(0);
    comb->setLayer(service.getLayerId(kCombLayer));
    comb->setColorIndex(kByLayer);
    NewMarker plan;
    plan.marker = std::move(comb);
    plan.labelKind = QZTRBezVerlegt::kComb;
    plan.snapDirection = start->direction;
    plan.multi = service.getIntData(L"defaultMulti");
    plan.centred = true;
    const int mode = edge ? 1 : 0;
    plan.jig = [&service, mode](QZTRMark* marker) -> std::unique_ptr<KOBAR_MarkJig> {
        return std::make_unique<KOBAR_MarkCombJig>(service, QZTRMarkKamm::cast(marker), mode);
    };
    placeMarker(service, target.id, std::move(plan));
}

void markSpider(KOBAR_ArxService& service, const Target& target, bool edge)
{
    // Unlike a comb, a spider follows the normal for edges too, hence the fixed false.
    const std::optional<MultiStart> start = multiStart(target.id, false);
    if (!start)
        return;
    auto spider = std::make_unique<QZTRMarkSpinne>();
    spider->setPosAus(target.id);
    spider->setBasePoint(start->mid);
    spider->setType(static_cast<Adesk::Int16>(service.getIntData(edge ? L"spiderBorderType" : L"spiderCutType")));
    spider->setLayer(service.getLayerId(kSpiderLayer));
    spider->setColorIndex(kByLayer);
    NewMarker plan;
    plan.marker = std::move(spider);
    plan.labelKind = QZTRBezVerlegt::kSpider;
    plan.snapDirection = start->direction;
    plan.multi = service.getIntData(L"defaultMulti");
    // Only a section takes unit and scale from a label it joins; an edge keeps its own.
    plan.scalingFromJoined = !edge;
    const int number = start->number;
    const int mode = edge ? 1 : 0;
    plan.jig = [&service, number, mode](QZTRMark* marker) -> std::unique_ptr<KOBAR_MarkJig> {
        return std::make_unique<KOBAR_MarkSpiderMultiJig>(service, QZTRMarkSpinne::cast(marker), number, mode);
    };
    placeMarker(service, target.id, std::move(plan));
}

void markSpiderSingle(KOBAR_ArxService& service, const Target& target)
{
    // A single section gives neither mid point nor direction here: the spider starts at the
    // origin, and without a snapDirection the snap angle stays as the user set it.
    int number = 0;
    {
        AcDbObjectPointer<QZTRAus> single(target.id, AcDb::kForRead);
        if (single.openStatus() != Acad::eOk)
            return;
        number = single->getNumber();
    }
    auto spider = std::make_unique<QZTRMarkSpinneSingle>();
    spider->setPosAus(target.id);
    spider->setBasePoint(AcGePoint3d::kOrigin);
    spider->setLayer(service.getLayerId(kSpiderLayer));
    spider->setColorIndex(kByLayer);
    NewMarker plan;
    plan.marker = std::move(spider);
    plan.labelKind = QZTRBezVerlegt::kSpiderSingle;
    plan.multi = service.getIntData(L"defaultMulti");
    plan.scalingFromJoined = true;
    plan.jig = [&service, number](QZTRMark* marker) -> std::unique_ptr<KOBAR_MarkJig> {
        return std::make_unique<KOBAR_MarkSpiderSingleJig>(service, QZTRMarkSpinneSingle::cast(marker), number);
    };
    placeMarker(service, target.id, std::move(plan));
}

// The line marker stands in the drawing from the start; only its label is dragged.
void markLineGrid(KOBAR_ArxService& service, const Target& target)
{
    // Does not go through placeMarker, because that appends the marker only after the drag. Here
    // the marker is appended first and the label is built on the placed object.
    const std::optional<MultiStart> start = multiStart(target.id, false);
    if (!start)
        return;
    auto line = std::make_unique<QZTRMarkLinie>();
    line->setPosAus(target.id);
    line->setBasePoint(start->mid);
    line->setLayer(service.getLayerId(kLineLayer));
    line->setColorIndex(kByLayer);
    line->setLayerQuer(service.getLayerId(kCrossLayer));
    AcDbObjectId markerId;
    // False leaves the marker open after the append, so that the label can be created from it
    // before the close below.
    if (!appendToModelSpace(markerId, line.get(), false))
        return;
    QZTRMarkLinie* placed = line.release();
    std::unique_ptr<QZTRBezVerlegt> label(createBezVerlegt(service, QZTRBezVerlegt::kLine, placed));
    if (label != nullptr)
        label->addMarkId(markerId);
    // Closed ahead of the null test, so the marker does not stay open on either path.
    placed->close();
    if (label == nullptr)
        return;
    bool accepted = false;
    {
        SnapAngleGuard snap(service, start->direction);
        // The jig only borrows the label; after a cancelled drag the unique_ptr deletes it.
        KOBAR_BezVerlegtJig jig(service, label.get(), start->mid);
        jig.run();
        accepted = jig.accepted();
    }
    if (!accepted) {
        // Takes back the marker added for the drag with the layers and styles the command made.
        undoLastCommand();
        return;
    }
    AcDbObjectId labelId;
    // Takes over the label and enters its id in the marker. The marker's id was added to the label
    // before the drag, so the two now name each other.
    if (!appendMarkerLabel(markerId, std::move(label), labelId))
        return;
    {
        AcDbObjectPointer<QZTRAus> grid(target.id, AcDb::kForWrite);
        if (grid.openStatus() == Acad::eOk) {
            // The distribution is changed last, so a cancelled drag never touches it.
            grid->setMark(markerId);
            grid->setMulti(static_cast<Adesk::UInt8>(service.getIntData(L"defaultMulti")));
        }
    }
    updateBezLinks(labelId);
    editAfterPlacing(service, labelId);
}

} // namespace

void markDashCommand(KOBAR_ArxService& service)
{
    const std::optional<Target> target =
        pickTarget(service, kDashTargetPrompt, kDashWrongNote, [](const AcDbEntity& object) {
            // These are the three classes markDash tells apart. One more accepted here needs a
            // branch there too, or its number stays 0.
            return object.isKindOf(QZTRPosVerlegt::desc()) || object.isKindOf(QZTRDivVerlegt::desc()) ||
                   object.isKindOf(QZTRAusLinie::desc());
        });
    if (target)
        markDash(service, *target);
}

void markCombCommand(KOBAR_ArxService& service)
{
    const std::optional<Target> target =
        pickTarget(service, kCombTargetPrompt, kCombWrongNote, [](const AcDbEntity& object) {
            return object.isKindOf(QZTRAusSchnitt::desc()) || object.isKindOf(QZTRAusRand::desc());
        });
    if (!target)
        return;
    // The target carries only an id, so the object is opened again to tell an edge from a section.
    AcDbEntityPointer object(target->id, AcDb::kForRead);
    const bool edge = object.openStatus() == Acad::eOk && object->isKindOf(QZTRAusRand::desc());
    // Closed before the marker is placed, as placeMarker opens the same object for write.
    object.close();
    markComb(service, *target, edge);
}

void markSpiderCommand(KOBAR_ArxService& service)
{
    const std::optional<Target> target =
        pickTarget(service, kSpiderTargetPrompt, kSpiderWrongNote, [](const AcDbEntity& object) {
            return object.isKindOf(QZTRAusSchnitt::desc()) || object.isKindOf(QZTRAusSchnittSingle::desc()) ||
                   object.isKindOf(QZTRAusRand::desc());
        });
    if (!target)
        return;
    AcDbEntityPointer object(target->id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk)
        return;
    // pickTarget lets three classes through, so what is neither a single section nor a section is
    // an edge; that is why !section serves as the edge flag below.
    const bool single = object->isKindOf(QZTRAusSchnittSingle::desc());
    const bool section = object->isKindOf(QZTRAusSchnitt::desc());
    object.close();
    if (single)
        markSpiderSingle(service, *target);
    else
        markSpider(service, *target, !section);
}

void markLineCommand(KOBAR_ArxService& service)
{
    const std::optional<Target> target =
        pickTarget(service, kGridTargetPrompt, kGridWrongNote,
                   [](const AcDbEntity& object) { return object.isKindOf(QZTRAusRaster::desc()); });
    if (target)
        markLineGrid(service, *target);
}
