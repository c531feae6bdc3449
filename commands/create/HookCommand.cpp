// HOOK: the hook at the picked end of a position, edited in the hook dialog; or, with the keyword,
// the hooks of a selection of positions laid out again.
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "EntityColours.h"
#include "KOBAR_HookDlg.h"
#include "ShapeChanges.h"

#include "QZTRPosHeraus.h"

#include "ChangeableEntities.h"
#include "CommandUndo.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "ed/acedInput.h"

namespace {

constexpr int kPickPrompt = 15;
constexpr int kLengthPrompt = 36;
constexpr int kMissed = 2;
constexpr int kNotAPosition = 16;
constexpr int kRunningMeter = 17;
constexpr int kHighlightColourRow = 1;
constexpr const wchar_t* kRecalculateKeyword = L"Recalculate";
constexpr const wchar_t* kMinimumKeyword = L"Minimum";
constexpr const wchar_t* kDefaultKeyword = L"Default";

// A point on the first half of the bar (along it) edits the first end; of a ring stirrup, the
// end nearer to the point.
bool isNearFirstEnd(AcDbObjectId positionId, const AcGePoint3d& point)
{
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
    if (position.openStatus() != Acad::eOk)
        return true;
    AcGePoint3d start;
    AcGePoint3d end;
    position->getStartPoint(start);
    position->getEndPoint(end);
    if (position->posType() == kPosTypeCircleBar)
        return point.distanceTo(start) <= point.distanceTo(end);
    AcGePoint3d closest;
    double along = 0.0;
    double endParam = 0.0;
    double length = 0.0;
    position->getClosestPointTo(point, closest, false);
    position->getDistAtPoint(closest, along);
    position->getEndParam(endParam);
    position->getDistAtParam(endParam, length);
    return along <= length / 2.0;
}

// The stirrup's or the bar's default way of finding a hook length.
Adesk::UInt8 defaultHookMode(KOBAR_ArxService& service, const QZTRPosHeraus& position)
{
    const bool stirrup = position.posType() == kPosTypeCircleBar || position.isPosClosed();
    return static_cast<Adesk::UInt8>(service.getIntData(stirrup ? L"hookLengthStirrup" : L"hookLengthBar"));
}

// The hooks of the selected positions take the norm's minimum length or the drawing's default
// mode again, and everything that follows the shape with them.
void recalculateHooks(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = commandPrompt(service, kLengthPrompt, {kMinimumKeyword, kDefaultKeyword});
    acedInitGet(RSG_NONULL, prompt.keywordList);
    ACHAR keyword[256] = L"";
    if (acedGetKword(prompt.text, keyword, 256) != RTNORM)
        return;
    const bool minimum = CString(keyword) != kDefaultKeyword;
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRPOSHERAUS");
    if (!selected) {
        printCommandText(service, kMissed);
        return;
    }
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRPosHeraus> position(id, AcDb::kForWrite);
        if (position.openStatus() != Acad::eOk)
            continue;
        const Adesk::UInt8 mode = minimum ? kHookModeNorm : defaultHookMode(service, *position.object());
        position->setFirstMode(mode);
        position->setSecondMode(mode);
        position->calculateFirstHook();
        position->calculateSecondHook();
        followShapeChange(*position.object());
    }
}

// The picked position and where it was picked; null when the command ends.
AcDbObjectId pickHookedPosition(KOBAR_ArxService& service, AcGePoint3d& point, bool& recalculate)
{
    const CommandPrompt prompt = commandPrompt(service, kPickPrompt, {kRecalculateKeyword});
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        switch (pick.result) {
        case EntityPick::Result::Keyword:
            recalculate = true;
            return AcDbObjectId::kNull;
        case EntityPick::Result::Picked:
            break;
        default:
            return AcDbObjectId::kNull;
        }
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        const QZTRPosHeraus* position = QZTRPosHeraus::cast(entity.object());
        if (position == nullptr) {
            printCommandText(service, kNotAPosition);
        } else if (!position->laufMeter().isNull()) {
            printCommandText(service, kRunningMeter);
        } else {
            point = pick.point;
            return pick.id;
        }
    }
}

void editHook(KOBAR_ArxService& service)
{
    AcGePoint3d point;
    bool recalculate = false;
    const AcDbObjectId positionId = pickHookedPosition(service, point, recalculate);
    if (recalculate)
        recalculateHooks(service);
    if (positionId.isNull() || !canChangeEntities(service, AcDbObjectIdArray{positionId}))
        return;
    HighlightedEntity highlighted(positionId, service.getColor(kHighlightColourRow));
    INT_PTR result = IDCANCEL;
    {
        ModuleResources resources;
        KOBAR_HookDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.positionId = positionId;
        dialog.firstEnd = isNearFirstEnd(positionId, point);
        result = dialog.DoModal();
    }
    if (result != IDOK) {
        // The undo takes back every change of the dialog, the highlight included.
        highlighted.release();
        undoLastCommand();
        return;
    }
    followShapeChange(positionId);
}

} // namespace

void hookCommand()
{
    withService<editHook>();
}
