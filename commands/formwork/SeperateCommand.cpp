// SEPERATE: curves split where cutting curves cross them, as seen from above; the pieces take the
// split curve's place in its space. A crossing at a curve's end splits nothing, so that pieces are
// never split again. A curve on a locked layer may cut, but none is split while one of the
// curves to split lies on a locked layer.
#include "CuttingCurves.h"
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "ChangeableEntities.h"
#include "CommandInput.h"
#include "EraseObject.h"
#include "ModelSpace.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDb3dPolyline.h"
#include "db/AcDbCurve.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"
#include "ge/AcGePlane.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kCuttersPrompt = 34;
constexpr int kSplitPrompt = 35;
constexpr int kProgressNote = 36;

// The curves of a selection; an empty one (Enter) gives the fallback, every curve the user could
// have taken ("all", never one the drawing hides, such as a bar's outline), Escape nothing.
std::optional<AcDbObjectIdArray> selectCurves(KOBAR_ArxService& service, int prompt, bool everyCurveWhenEmpty)
{
    printFormworkText(service, prompt);
    resbuf* filter = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"POLYLINE", RTDXF0,
                                   L"LWPOLYLINE", -4, L"OR>", 0);
    ads_name set;
    int status = acedSSGet(nullptr, nullptr, nullptr, filter, set);
    if (status == RTERROR && everyCurveWhenEmpty)
        status = acedSSGet(L"A", nullptr, nullptr, filter, set);
    acutRelRb(filter);
    if (status == RTNORM)
        return takeSelection(set);
    if (status == RTERROR)
        return AcDbObjectIdArray();
    return std::nullopt;
}

bool samePlanPoint(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return isEqualPoint(AcGePoint3d(a.x, a.y, 0.0), AcGePoint3d(b.x, b.y, 0.0));
}

// The crossing is found in the plan: the curve's point is the one seen there from above. A curve
// in a plane across the view has it nearest; a 3D polyline may climb anywhere above it.
bool pointSeenFromAbove(const AcDbCurve& curve, const AcGePoint3d& crossing, AcGePoint3d& onCurve)
{
    if (const AcDb3dPolyline* path = AcDb3dPolyline::cast(&curve))
        return path->getClosestPointTo(crossing, AcGeVector3d::kZAxis, onCurve) == Acad::eOk;
    return curve.getClosestPointTo(crossing, onCurve) == Acad::eOk;
}

// The pieces of the curve where the cutter crosses it inside; false (no pieces) when it does not,
// or when either does not open.
bool splitAtCrossings(AcDbObjectId curveId, AcDbObjectId cutterId, AcDbVoidPtrArray& pieces)
{
    AcDbObjectPointer<AcDbCurve> curve(curveId, AcDb::kForRead);
    AcDbObjectPointer<AcDbCurve> cutter(cutterId, AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk || cutter.openStatus() != Acad::eOk)
        return false;
    AcGePoint3dArray crossings;
    if (cutter->intersectWith(curve.object(), AcDb::kOnBothOperands, AcGePlane::kXYPlane, crossings) != Acad::eOk)
        return false;
    AcGePoint3d start;
    AcGePoint3d end;
    curve->getStartPoint(start);
    curve->getEndPoint(end);
    AcGeDoubleArray params;
    for (const AcGePoint3d& crossing : crossings) {
        if (samePlanPoint(crossing, start) || samePlanPoint(crossing, end))
            continue;
        AcGePoint3d onCurve;
        double param = 0.0;
        if (pointSeenFromAbove(*curve, crossing, onCurve) &&
            curve->getParamAtPoint(onCurve, param) == Acad::eOk)
            params.append(param);
    }
    if (params.isEmpty())
        return false;
    std::stable_sort(params.begin(), params.end());
    if (curve->getSplitCurves(params, pieces) == Acad::eOk && pieces.length() >= 2)
        return true;
    for (void* piece : pieces)
        delete static_cast<AcDbEntity*>(piece);
    pieces.setLogicalLength(0);
    return false;
}

// The pieces appended to the block that holds the curve; their ids.
AcDbObjectIdArray appendBeside(AcDbObjectId curveId, const AcDbVoidPtrArray& pieces)
{
    AcDbObjectId ownerId;
    {
        AcDbEntityPointer curve(curveId, AcDb::kForRead);
        if (curve.openStatus() == Acad::eOk)
            ownerId = curve->ownerId();
    }
    AcDbObjectIdArray ids;
    for (void* piece : pieces) {
        auto* entity = static_cast<AcDbEntity*>(piece);
        AcDbObjectId id;
        if (appendToBlock(ownerId, id, entity, true))
            ids.append(id);
        else
            delete entity;
    }
    return ids;
}

} // namespace

void seperateCommand(KOBAR_ArxService& service)
{
    const std::optional<AcDbObjectIdArray> cuttersSelected = selectCurves(service, kCuttersPrompt, true);
    if (!cuttersSelected)
        return;
    const std::optional<AcDbObjectIdArray> splitSelected = selectCurves(service, kSplitPrompt, false);
    if (!splitSelected)
        return;
    AcDbObjectIdArray work = splitSelected->isEmpty() ? *cuttersSelected : *splitSelected;
    // A split curve is erased for its pieces: one that cannot be erased would be doubled.
    if (!canChangeEntities(service, work))
        return;
    const CString progress = service.getCommandText(kFormworkTextGroup, kProgressNote);
    CuttingCurves cutters(*cuttersSelected);
    AcDbObjectIdArray replaced;
    int splits = 0;
    // Pieces join the end of the work list and meet every cutter again.
    for (int i = 0; i < work.length(); ++i) {
        const AcDbObjectId curveId = work[i];
        for (const AcDbObjectId& cutterId : cutters.near(curveId)) {
            if (cutterId == curveId)
                continue;
            AcDbVoidPtrArray pieces;
            if (!splitAtCrossings(curveId, cutterId, pieces))
                continue;
            const AcDbObjectIdArray pieceIds = appendBeside(curveId, pieces);
            if (pieceIds.isEmpty())
                continue;
            replaced.append(curveId);
            splits += pieceIds.length() - 1;
            acutPrintf(L"%s", (L"\n" + withArgument(progress, intToString(splits))).GetString());
            work.append(pieceIds);
            cutters.replace(curveId, pieceIds);
            break;
        }
    }
    for (const AcDbObjectId& id : replaced)
        eraseObject(id);
}
