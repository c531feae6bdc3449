// SETHPOINTHKOTE, SHOWHKOTE and SHOWHPOINT: link the selected height points to another mark, and
// show for a moment which mark a point follows and which points a mark has.
#include "FormworkCommands.h"
#include "FormworkTexts.h"
#include "HeightMarkPick.h"

#include "QZTRHkote.h"
#include "QZTRHpoint.h"

#include "CommandInput.h"
#include "GeometryHelpers.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedDisplay.h"

#include <optional>

namespace {

constexpr int kPickTargetPrompt = 67;
constexpr int kLinkColor = 241;
constexpr const wchar_t* kMarkType = L"QZTRHKOTE";
constexpr const wchar_t* kPointType = L"QZTRHPOINT";
constexpr const wchar_t* kLevelPlaceholder = L"<>";

// Links the point to the mark, its label showing the level; the point leaves its old mark's list.
void linkPoint(AcDbObjectId pointId, AcDbObjectId target)
{
    // Kept outside the block because setHkoteId overwrites the point's link, while the old mark
    // must still be told. The point is closed before either mark is opened.
    AcDbObjectId oldMark;
    {
        AcDbObjectPointer<QZTRHpoint> point(pointId, AcDb::kForWrite);
        if (point.openStatus() != Acad::eOk)
            return;
        oldMark = point->hkoteId();
        point->setHkoteId(target);
        // A text that already holds the placeholder keeps what the user wrote around it, such as
        // "ca. <>"; one without it, such as "000.000", is replaced as a whole.
        if (point->textOver().Find(kLevelPlaceholder) < 0)
            point->setTextOver(kLevelPlaceholder);
    }
    // The removal has to come before the adding: if the old mark is also the target, the point is
    // taken off its list and put back, whereas the other order would leave it off. A free point
    // has a null old mark, which does not open, so the step is skipped.
    if (AcDbObjectPointer<QZTRHkote> mark(oldMark, AcDb::kForWrite); mark.openStatus() == Acad::eOk)
        mark->removeHpoint(pointId);
    if (AcDbObjectPointer<QZTRHkote> mark(target, AcDb::kForWrite); mark.openStatus() == Acad::eOk)
        mark->addHpoint(pointId);
}

std::optional<AcDbObjectIdArray> selected(KOBAR_ArxService& service, const wchar_t* dxfName)
{
    // No value brings the note; an empty list passes without one, so a caller that goes on to ask
    // for more has to test for both.
    std::optional<AcDbObjectIdArray> ids = selectOfType(dxfName);
    if (!ids)
        printFormworkText(service, kNothingSelectedNote);
    return ids;
}

// A highlighted vector on the screen from the point to its mark's apex; nothing is drawn into the
// drawing.
void showLink(const AcGePoint3d& point, AcDbObjectId markId)
{
    // A free point arrives with the null id, which does not open, so nothing is shown for it.
    AcDbObjectPointer<QZTRHkote> mark(markId, AcDb::kForRead);
    if (mark.openStatus() != Acad::eOk)
        return;
    // Entities keep world coordinates, but acedGrDraw expects those of the current user coordinate
    // system; unconverted, the vector would miss both ends whenever that system is not the
    // world's.
    const AcGePoint3d from = wcsToUcs(point);
    const AcGePoint3d to = wcsToUcs(mark->insertPoint());
    const ads_point start = {from.x, from.y, from.z};
    const ads_point end = {to.x, to.y, to.z};
    acedGrDraw(start, end, kLinkColor, 1);
}

void showPointLink(AcDbObjectId pointId)
{
    // Both values are copied out so that the point is closed again before its mark is opened.
    AcGePoint3d position;
    AcDbObjectId markId;
    {
        AcDbObjectPointer<QZTRHpoint> point(pointId, AcDb::kForRead);
        if (point.openStatus() != Acad::eOk)
            return;
        position = point->position();
        markId = point->hkoteId();
    }
    showLink(position, markId);
}

} // namespace

void linkHeightPointsCommand(KOBAR_ArxService& service)
{
    const std::optional<AcDbObjectIdArray> points = selected(service, kPointType);
    if (!points || points->isEmpty())
        return;
    // Enter is not taken as an answer here, so this command cannot turn linked points into free
    // ones.
    const std::optional<AcDbObjectId> target = pickLinkedMark(service, kPickTargetPrompt, false);
    if (!target)
        return;
    for (const AcDbObjectId& point : *points)
        linkPoint(point, *target);
}

void showHeightMarkCommand(KOBAR_ArxService& service)
{
    if (const std::optional<AcDbObjectIdArray> points = selected(service, kPointType))
        for (const AcDbObjectId& point : *points)
            showPointLink(point);
}

void showHeightPointsCommand(KOBAR_ArxService& service)
{
    const std::optional<AcDbObjectIdArray> marks = selected(service, kMarkType);
    if (!marks)
        return;
    for (const AcDbObjectId& markId : *marks) {
        // The list is copied and the mark closed first, because showPointLink opens the mark again
        // through each point. The vector follows the point's own link, not the list it was found
        // in.
        AcDbObjectIdArray points;
        {
            AcDbObjectPointer<QZTRHkote> mark(markId, AcDb::kForRead);
            if (mark.openStatus() != Acad::eOk)
                continue;
            points = mark->getHpointIds();
        }
        for (const AcDbObjectId& point : points)
            showPointLink(point);
    }
}
