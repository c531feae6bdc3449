/*
 * Builds an edge as one polyline in model space from curves the user picks, and shortens or copies
 * it. pickEdgeCurves drives the building: each pick is checked by refusal, merged by
 * joinEdgeSegment and given its colour, width and draw order by applyLook. Joining and shortening
 * do not alter the polyline but make a new one and erase the old only once the new one is in the
 * drawing. A failure therefore leaves the old edge in place, and after a success callers must go
 * on with the new id.
 */
#include "SlopeEdges.h"

#include "FormworkTexts.h"

#include "QZTRSegmentChain.h"

#include "CommandInput.h"
#include "DrawOrder.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDb2dPolyline.h"
#include "db/AcDbArc.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/BlockNames.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "ge/AcGePoint3dArray.h"

#include <memory>
#include <vector>

namespace {

// Several of these text numbers are also results of refusal, where 0 means accepted, so none of
// them may be 0.
constexpr int kNotACurveNote = 45;
constexpr int kClosedCurveNote = 50;
constexpr int kFurtherSegmentPrompt = 51;
constexpr int kNoPolylineNote = 52;
constexpr int kJoinedNote = 53;
constexpr int kNewStartPrompt = 54;
constexpr int kNewEndPrompt = 55;

// Two ends closer than this are one point.
constexpr double kSamePoint = 1e-6;

// The curve's pieces, in no drawing: a line or arc as a copy, a polyline (of either form) exploded.
// How many it gave.
int addPieces(const AcDbCurve& curve, std::vector<std::unique_ptr<AcDbEntity>>& pieces)
{
    // Exploding and cloning both give entities that no drawing owns; the unique pointers in pieces
    // take them over and free them after the join.
    AcDbVoidPtrArray made;
    if (curve.isKindOf(AcDbPolyline::desc()) || curve.isKindOf(AcDb2dPolyline::desc())) {
        if (curve.explode(made) != Acad::eOk)
            return 0;
    } else {
        made.append(static_cast<AcDbEntity*>(curve.clone()));
    }
    int added = 0;
    for (void* piece : made) {
        // A clone that failed arrives here as null and is neither kept nor counted.
        if (piece == nullptr)
            continue;
        pieces.emplace_back(static_cast<AcDbEntity*>(piece));
        ++added;
    }
    return added;
}

// An open polyline has one segment fewer than vertices, a closed one as many: 5 vertices give 4 or
// 5. Without vertices the result is 0, never -1.
int segmentCount(AcDbObjectId polylineId)
{
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk || polyline->numVerts() == 0)
        return 0;
    return static_cast<int>(polyline->numVerts()) - (polyline->isClosed() ? 0 : 1);
}

void printJoined(KOBAR_ArxService& service, int segments, int brought)
{
    CString note = service.getCommandText(kFormworkTextGroup, kJoinedNote);
    // Substituted, never formatted: a translated text stays as it is.
    note.Replace(L"§1", intToString(segments));
    note.Replace(L"§2", intToString(brought));
    acutPrintf(L"%ls", static_cast<const wchar_t*>(note));
}

void applyLook(AcDbObjectId id, const SlopeEdgeLook& look)
{
    {
        // The inner block closes the polyline before its draw order is changed, so that it is not
        // still held for write then.
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
        if (polyline.openStatus() != Acad::eOk)
            return;
        polyline->setColorIndex(static_cast<Adesk::UInt16>(look.colour));
        polyline->setConstantWidth(look.width);
    }
    if (look.onTop)
        moveToTop(id);
    else
        moveToBottom(id);
}

// Why a picked entity cannot join an edge: the note to print, or 0 when it can.
int refusal(AcDbObjectId pickedId, AcDbObjectId edgeId)
{
    AcDbObjectPointer<AcDbCurve> curve(pickedId, AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk ||
        !(curve->isKindOf(AcDbLine::desc()) || curve->isKindOf(AcDbArc::desc()) ||
          curve->isKindOf(AcDbPolyline::desc()) || curve->isKindOf(AcDb2dPolyline::desc())))
        return kNotACurveNote;
    AcGePoint3d start, end;
    curve->getStartPoint(start);
    curve->getEndPoint(end);
    // A polyline can end where it starts without being flagged closed, so the distance is tested
    // too. Such a curve has no free end to join at.
    if (curve->isClosed() || start.distanceTo(end) < kSamePoint)
        return kClosedCurveNote;
    // Here kJoinedNote is a marker rather than a refusal: the user picked the edge itself, which
    // pickEdgeCurves answers with a count instead of a join.
    return pickedId == edgeId ? kJoinedNote : 0;
}

// The piece of the edge that runs from the new point to the kept end, in model space.
AcDbObjectId shortenedEdge(KOBAR_ArxService& service, AcDbObjectId edgeId, bool newStart)
{
    AcGePoint3d start, end;
    {
        AcDbObjectPointer<AcDbPolyline> edge(edgeId, AcDb::kForRead);
        if (edge.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        edge->getStartPoint(start);
        edge->getEndPoint(end);
    }
    const CString prompt = service.getCommandText(kFormworkTextGroup, newStart ? kNewStartPrompt : kNewEndPrompt);
    // The rubber band starts at the end that is to move. acedGetPoint works in the user coordinate
    // system, the polyline's points are in world coordinates, hence the conversions both ways.
    const AcGePoint3d rubberBand = wcsToUcs(newStart ? start : end);
    const AcGePoint3d kept = newStart ? end : start;
    for (;;) {
        const ads_point base = {rubberBand.x, rubberBand.y, rubberBand.z};
        ads_point picked;
        // Makes Enter alone invalid. The setting holds for one input call only, so it is repeated
        // in each round.
        acedInitGet(RSG_NONULL, nullptr);
        if (acedGetPoint(base, prompt, picked) != RTNORM)
            return AcDbObjectId::kNull;
        const AcGePoint3d point = ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
        // Opened anew after each pick, so that the edge is not held open while the user is
        // choosing a point.
        AcDbObjectPointer<AcDbPolyline> edge(edgeId, AcDb::kForRead);
        if (edge.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        AcGePoint3d onCurve;
        // The pick need not lie on the edge, as the closest point on it is taken. A point at the
        // kept end would leave nothing of the edge, so the user is asked again.
        if (edge->getClosestPointTo(point, onCurve) != Acad::eOk || onCurve.distanceTo(kept) < kSamePoint)
            continue;
        AcDbVoidPtrArray pieces;
        if (edge->getSplitCurves(AcGePoint3dArray{onCurve}, pieces) != Acad::eOk || pieces.length() != 2) {
            // The pieces belong to no drawing, so they are freed before the next prompt.
            for (void* piece : pieces)
                delete static_cast<AcDbEntity*>(piece);
            continue;
        }
        // The edge must be closed here, or eraseEntity below could not open it for write.
        edge.close();
        // The piece that ends at the kept end, the first when neither matches.
        int keep = 0;
        // For an edge from x = 0 to 10 with a new start at 3, the pieces are 0 to 3 and 3 to 10.
        // The kept end is 10, so the second piece matches, keep is 1 and piece 0 is deleted.
        for (int i = 0; i < 2; ++i) {
            AcGePoint3d pieceEnd;
            auto* curve = static_cast<AcDbCurve*>(pieces[i]);
            (newStart ? curve->getEndPoint(pieceEnd) : curve->getStartPoint(pieceEnd));
            if (pieceEnd.distanceTo(kept) < kSamePoint) {
                keep = i;
                break;
            }
        }
        delete static_cast<AcDbEntity*>(pieces[1 - keep]);
        AcDbObjectId keptId;
        auto* piece = static_cast<AcDbEntity*>(pieces[keep]);
        // If the append fails, the piece is still owned here and is deleted; the edge has not been
        // touched yet.
        if (!appendToModelSpace(keptId, piece, true)) {
            delete piece;
            return AcDbObjectId::kNull;
        }
        eraseEntity(edgeId);
        return keptId;
    }
}

} // namespace

// An id that does not open, such as a null one, is passed over silently. joinEdgeSegment relies on
// this for the first curve, when there is no edge to erase.
void eraseEntity(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk)
        entity->erase();
}

// Takes the edge and the picked curve apart and chains all pieces into a new polyline. A null
// edgeId starts an edge from the picked curve alone. Only the old edge is erased; the picked curve
// stays in the drawing. brought counts the pieces the picked curve gave and is set even when the
// join fails, while segments is then 0.
AcDbObjectId joinEdgeSegment(AcDbObjectId edgeId, AcDbObjectId pickedId, double tolerance, int& segments,
                             int& brought)
{
    segments = 0;
    brought = 0;
    // Joined where they lie, without passing through the drawing: a run joins thousands of pieces.
    std::vector<std::unique_ptr<AcDbEntity>> pieces;
    if (!edgeId.isNull()) {
        AcDbObjectPointer<AcDbCurve> edge(edgeId, AcDb::kForRead);
        if (edge.openStatus() == Acad::eOk)
            addPieces(*edge.object(), pieces);
    }
    {
        AcDbObjectPointer<AcDbCurve> picked(pickedId, AcDb::kForRead);
        if (picked.openStatus() == Acad::eOk)
            brought = addPieces(*picked.object(), pieces);
    }
    // These pointers only borrow the curves, so pieces must live until createPolyline has
    // returned.
    std::vector<const AcDbCurve*> curves;
    for (const std::unique_ptr<AcDbEntity>& piece : pieces)
        curves.push_back(AcDbCurve::cast(piece.get()));
    QZTRSegmentChain chain;
    chain.setTolerance(tolerance);
    AcDbObjectId joinedId;
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    chain.createPolyline(curves, namedBlockId(drawing, ACDB_MODEL_SPACE), joinedId);
    if (joinedId.isNull())
        return joinedId;
    // Counted on the finished polyline rather than summed from the pieces, so it tells what was
    // really joined.
    segments = segmentCount(joinedId);
    eraseEntity(edgeId);
    return joinedId;
}

// Moves the start and keeps the end. Null means that the user cancelled or that the edge could not
// be opened or replaced; the edge then stays.
AcDbObjectId pickNewEdgeStart(KOBAR_ArxService& service, AcDbObjectId edgeId)
{
    return shortenedEdge(service, edgeId, true);
}

AcDbObjectId pickNewEdgeEnd(KOBAR_ArxService& service, AcDbObjectId edgeId)
{
    return shortenedEdge(service, edgeId, false);
}

// edgeId goes in as the edge so far, or null, and is replaced after each successful join, so it is
// valid however the loop ends. Enter, a keyword or a cancelled pick ends it; refused picks and
// failed joins print a note and ask again. keyword is set only for the Keyword result.
EdgePickEnd pickEdgeCurves(KOBAR_ArxService& service, int firstPrompt, std::initializer_list<const wchar_t*> keywords,
                           double tolerance, const SlopeEdgeLook& look, AcDbObjectId& edgeId, CString& keyword)
{
    CommandPrompt prompt = commandPrompt(service, kFormworkTextGroup, firstPrompt, keywords);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, kNothingSelectedNote);
        switch (pick.result) {
        case EntityPick::Result::Empty:
            return EdgePickEnd::Enter;
        case EntityPick::Result::Keyword:
            keyword = pick.keyword;
            return EdgePickEnd::Keyword;
        case EntityPick::Result::Picked:
            break;
        default:
            return EdgePickEnd::Cancelled;
        }
        if (const int note = refusal(pick.id, edgeId); note == kJoinedNote) {
            printJoined(service, 1, 1);
            continue;
        } else if (note != 0) {
            printFormworkText(service, note);
            continue;
        }
        int segments = 0, brought = 0;
        const AcDbObjectId joined = joinEdgeSegment(edgeId, pick.id, tolerance, segments, brought);
        if (joined.isNull()) {
            // The edge joined so far stays the edge.
            printFormworkText(service, kNoPolylineNote);
            continue;
        }
        if (segments > 0)
            printJoined(service, segments, brought);
        // Each join yields a new polyline, so the look has to be applied every time.
        applyLook(joined, look);
        edgeId = joined;
        // The first prompt stays until a join has succeeded; only then is a further segment asked
        // for.
        prompt = commandPrompt(service, kFormworkTextGroup, kFurtherSegmentPrompt, keywords);
    }
}

AcDbObjectId copyEdge(AcDbObjectId edgeId, const SlopeEdgeLook& look)
{
    AcDbObjectId copyId;
    {
        AcDbObjectPointer<AcDbPolyline> edge(edgeId, AcDb::kForRead);
        if (edge.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        // The clone is in no drawing until it is appended, so a failed append deletes it. The
        // source edge is only read and remains as it was.
        auto* copy = static_cast<AcDbPolyline*>(edge->clone());
        edge.close();
        if (copy == nullptr || !appendToModelSpace(copyId, copy, true)) {
            delete copy;
            return AcDbObjectId::kNull;
        }
    }
    applyLook(copyId, look);
    return copyId;
}
