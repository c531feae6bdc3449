/*
 * Runs the drag of a sheet's corner: sampler keeps the cursor point, update turns its distance
 * from the sheet's base point into a listed paper and writes that into the caller's sheet, and
 * entity hands the same sheet to the host to draw.
 */
#include "KOBAR_PaperJig.h"

#include "LayoutSheet.h"

#include "QZTRPaper.h"

KOBAR_PaperJig::KOBAR_PaperJig(KOBAR_ArxService& service, QZTRPaper& sheet) : service_(service), sheet_(sheet) {}

bool KOBAR_PaperJig::doIt(const CString& prompt)
{
    setDispPrompt(prompt);
    return drag() == kNormal;
}

AcEdJig::DragStatus KOBAR_PaperJig::sampler()
{
    setUserInputControls(
        static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted | kNoZeroResponseAccepted));
    setSpecialCursorType(kNoSpecialCursor);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    // A cursor at rest reports no change, so the paper list is not searched again for the same
    // corner.
    if (status == kNormal && point == current_)
        return kNoChange;
    current_ = point;
    return status;
}

Adesk::Boolean KOBAR_PaperJig::update()
{
    const AcGeVector3d size = current_ - sheet_.basePoint();
    // Left of or below the sheet's corner there is no sheet to show: it keeps its size.
    if (size.x < 0.0 || size.y < 0.0)
        return Adesk::kTrue;
    const ListedPaper paper = closestListedPaper(service_, size.x, size.y);
    sheet_.setPaperName(paper.name);
    sheet_.setPaperWidth(paper.width);
    sheet_.setPaperHeight(paper.height);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_PaperJig::entity() const
{
    return &sheet_;
}
