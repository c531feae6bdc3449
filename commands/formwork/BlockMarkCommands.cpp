// BLOCKMARK and BLOCKMARKEDIT: a new block mark at a centre with lines to the points the user
// gives, or over four corners, and the edit dialog on a new or an existing mark; Cancel in the
// dialog of an existing mark takes back what the dialog changed.
#include "BlockMarks.h"
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "QZTRBlockMark.h"

#include "CommandInput.h"
#include "CommandUndo.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "rx/AcRxClass.h"

namespace {

constexpr const wchar_t* kCentrePrompt = L"\nEinfügepunkt für Markierung eingeben <4Punkte>:";
constexpr const wchar_t* kLinePointPrompt = L"\nEndpunkt für Linie eingeben <Ende>:";
constexpr const wchar_t* kPickMarkPrompt = L"\nBlockmarkierung wählen:";
constexpr const wchar_t* kNotABlockMarkNote = L"\nElement ist keine Blockmarkierung.";

void eraseMark(AcDbObjectId id)
{
    AcDbObjectPointer<QZTRBlockMark> mark(id, AcDb::kForWrite);
    if (mark.openStatus() == Acad::eOk)
        mark->erase();
}

// The leader points, each added as it is given, until Enter opens the dialog; Escape takes the
// mark away, any other answer leaves it as it is.
void addLeaderPoints(KOBAR_ArxService& service, AcDbObjectId id, const AcGePoint3d& centre)
{
    const AcGePoint3d base = wcsToUcs(centre);
    const ads_point basePoint = {base.x, base.y, base.z};
    for (;;) {
        ads_point point = {0.0, 0.0, 0.0};
        const int status = acedGetPoint(basePoint, kLinePointPrompt, point);
        if (status == RTNONE) {
            editBlockMark(service, id);
            return;
        }
        if (status == RTCAN) {
            eraseMark(id);
            return;
        }
        if (status != RTNORM)
            return;
        AcDbObjectPointer<QZTRBlockMark> mark(id, AcDb::kForWrite);
        if (mark.openStatus() != Acad::eOk)
            return;
        mark->addLinePoint(ucsToWcs(AcGePoint3d(point[0], point[1], point[2])));
    }
}

} // namespace

void blockMarkCommand(KOBAR_ArxService& service)
{
    ads_point picked = {0.0, 0.0, 0.0};
    const int status = acedGetPoint(nullptr, kCentrePrompt, picked);
    if (status == RTNONE) {
        inputBlockMarkRectangle(service);
        return;
    }
    if (status != RTNORM)
        return;
    const AcGePoint3d centre = ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
    QZTRBlockMark* mark = newBlockMark(service, centre);
    mark->setDrawSpace(service.activeDrawSpaceId());
    mark->getDrawSpaceData();
    AcDbObjectId id;
    if (!appendToModelSpace(id, mark, true)) {
        delete mark;
        return;
    }
    addLeaderPoints(service, id, centre);
}

void blockMarkEditCommand(KOBAR_ArxService& service)
{
    AcDbObjectId id;
    CString className;
    if (!getPickfirstEntity(id, className) || className != QZTRBlockMark::desc()->name())
        id = pickEntityOfClass(service, CommandPrompt{kPickMarkPrompt, L"", {}, kFormworkTextGroup},
                               QZTRBlockMark::desc(), kNothingSelectedNote, kNotABlockMarkNote);
    if (!id.isNull() && !editBlockMark(service, id))
        undoLastCommand();
}
