/*
 * Makes block marks and changes their lines, asking for points and picks between short openings of
 * the mark. A new mark is filled in while it is still a plain heap object, then appended to model
 * space, and from there on it is reached by its id. Points are held in world coordinates and
 * converted only around the prompt. Any answer that is not a point or a pick ends the operation
 * and leaves the drawing as it was.
 */
#include "BlockMarks.h"

#include "FormworkModuleState.h"
#include "FormworkTexts.h"
#include "KOBAR_BlockMarkDlg.h"

#include "QZTRBlockMark.h"

#include "CommandInput.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "ge/AcGeLineSeg3d.h"
#include "mfc/CWnd.h"

namespace {

constexpr int kProgramLayer = 56;
constexpr int kProgramStyle = 23;
constexpr const wchar_t* kNewMarkText = L"XXXX";
constexpr double kCircleRadius = 5.0;
constexpr double kTextHeight = 3.5;
constexpr Adesk::UInt16 kByLayer = 256;

constexpr const wchar_t* kFirstCornerPrompt = L"\n1. Eckpunkt eingeben:";
constexpr const wchar_t* kThirdCornerPrompt = L"\n3. Eckpunkt eingeben:";
constexpr const wchar_t* kOppositeCornerPrompt = L"\nGegenüberliegenden Punkt eingeben:";
constexpr const wchar_t* kLineEndPrompt = L"\nEndpunkt für Linie eingeben:";
constexpr const wchar_t* kPickLinePrompt = L"\nLinie von Blockmarkierung wählen:";
constexpr const wchar_t* kNotTheMarkNote = L"\nGewähltes Element ist nicht die Blockmarkierung.";

// A point in world coordinates, from the base point when one is given (a rubber band from it).
std::optional<AcGePoint3d> askPoint(const wchar_t* prompt, const AcGePoint3d* from, bool refuseEnter)
{
    // RSG_NONULL holds for the next acedGet call only, so it is set afresh for each point. Without
    // it Enter returns RTNONE, which ends the request like a cancel.
    if (refuseEnter)
        acedInitGet(RSG_NONULL, nullptr);
    ads_point base = {0.0, 0.0, 0.0};
    if (from != nullptr) {
        // acedGetPoint takes its base point and gives its answer in the current UCS, hence the
        // conversion here and the reverse one on return.
        const AcGePoint3d inUcs = wcsToUcs(*from);
        base[0] = inUcs.x;
        base[1] = inUcs.y;
        base[2] = inUcs.z;
    }
    ads_point point = {0.0, 0.0, 0.0};
    if (acedGetPoint(from != nullptr ? base : nullptr, prompt, point) != RTNORM)
        return std::nullopt;
    return ucsToWcs(AcGePoint3d(point[0], point[1], point[2]));
}

bool askCorners(AcGePoint3d (&corners)[4])
{
    // The corners are asked as two diagonals, not around the outline: 0 to 1, then 2 to 3. The
    // second point of each pair (i = 1 and 3) gets a rubber band from the one before it.
    const wchar_t* const prompts[] = {kFirstCornerPrompt, kOppositeCornerPrompt, kThirdCornerPrompt,
                                      kOppositeCornerPrompt};
    for (int i = 0; i < 4; ++i) {
        const std::optional<AcGePoint3d> corner = askPoint(prompts[i], i % 2 == 1 ? &corners[i - 1] : nullptr, true);
        if (!corner)
            return false;
        corners[i] = *corner;
    }
    return true;
}

} // namespace

QZTRBlockMark* newBlockMark(KOBAR_ArxService& service, const AcGePoint3d& centre)
{
    auto* mark = new QZTRBlockMark();
    mark->setLayer(service.getLayerId(kProgramLayer));
    mark->setTextStyle(service.getStyleId(kProgramStyle));
    mark->setTextString(kNewMarkText);
    mark->setCircleRadius(kCircleRadius);
    mark->setTextHeight(kTextHeight);
    mark->setCircleColor(kByLayer);
    mark->setTextColor(kByLayer);
    mark->setLineColor(kByLayer);
    mark->setCirclePoint(centre);
    return mark;
}

std::optional<AcGePoint3d> crossingOfCorners(const AcGePoint3d (&corners)[4])
{
    // Corners (0,0), (10,10), (10,0), (0,10) give (5,5). Given around the outline, the two
    // segments would be opposite sides and never meet. Segments that would cross only when
    // extended give nothing either.
    AcGePoint3d centre;
    if (!AcGeLineSeg3d(corners[0], corners[1]).intersectWith(AcGeLineSeg3d(corners[2], corners[3]), centre))
        return std::nullopt;
    return centre;
}

void inputBlockMarkRectangle(KOBAR_ArxService& service)
{
    AcGePoint3d corners[4];
    if (!askCorners(corners))
        return;
    const std::optional<AcGePoint3d> centre = crossingOfCorners(corners);
    if (!centre)
        return;
    QZTRBlockMark* mark = newBlockMark(service, *centre);
    // No drawing space is set on this path, so scale, unit and rotation are given to the mark
    // directly.
    mark->setScale(static_cast<Adesk::UInt16>(service.getDrawingScale()));
    mark->setUnit(static_cast<Adesk::UInt16>(service.getDrawingUnit()));
    mark->setRotation(0.0);
    for (const AcGePoint3d& corner : corners)
        mark->addLinePoint(corner);
    AcDbObjectId id;
    // Until the append succeeds the mark belongs to this function, so a failure has to delete it;
    // afterwards the database owns it.
    if (!appendToModelSpace(id, mark, true)) {
        delete mark;
        return;
    }
    editBlockMark(service, id);
}

bool editBlockMark(KOBAR_ArxService& service, AcDbObjectId markId)
{
    // A local declared before the temporary dialog, so the resources outlive it and are released
    // only after the modal loop has ended.
    FormworkDialogResources resources;
    return KOBAR_BlockMarkDlg(service, markId, CWnd::FromHandle(adsw_acadMainWnd())).DoModal() == IDOK;
}

void addBlockMarkLine(AcDbObjectId markId)
{
    // The centre is copied out in a scope of its own, so the mark is closed again while the user
    // is being asked and can then be opened for write.
    AcGePoint3d centre;
    {
        AcDbObjectPointer<QZTRBlockMark> mark(markId, AcDb::kForRead);
        if (mark.openStatus() != Acad::eOk)
            return;
        centre = mark->circlePoint();
    }
    const std::optional<AcGePoint3d> end = askPoint(kLineEndPrompt, &centre, false);
    if (!end)
        return;
    AcDbObjectPointer<QZTRBlockMark> mark(markId, AcDb::kForWrite);
    if (mark.openStatus() == Acad::eOk)
        mark->addLinePoint(*end);
}

void removeBlockMarkLine(KOBAR_ArxService& service, AcDbObjectId markId)
{
    const CommandPrompt prompt{kPickLinePrompt, L"", {}, kFormworkTextGroup};
    const EntityPick pick = pickEntityOrRetry(service, prompt, kNothingSelectedNote);
    if (pick.result != EntityPick::Result::Picked)
        return;
    // The pick may land on any entity; only the mark being edited is accepted, and another block
    // mark is refused too.
    if (pick.id != markId) {
        acutPrintf(L"%ls", kNotTheMarkNote);
        return;
    }
    AcDbObjectPointer<QZTRBlockMark> mark(markId, AcDb::kForWrite);
    // The picked point decides which line goes, so it matters where on the mark the user clicks.
    if (mark.openStatus() == Acad::eOk)
        mark->removeClosestLine(pick.point);
}
