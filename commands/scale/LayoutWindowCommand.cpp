// LAYOUTWND: a scaled viewport in a layout, either of a drawing space (which keeps it and adapts
// it from then on) or of a window of model space at the scale and unit chosen in the dialog. The
// user places its outline in the layout.
#include "KOBAR_MansfenDlg.h"
#include "KOBAR_MansfenJig.h"
#include "ScaleCommands.h"
#include "ScaleModuleState.h"
#include "ScaleTexts.h"

#include "CommandInput.h"
#include "CommandNames.h"
#include "CommandTexts.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "RealComparisons.h"
#include "ShortSysVar.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbViewport.h"
#include "ed/acedApplication.h"
#include "ed/acedDisplay.h"
#include "ed/acedInput.h"
#include "ed/adsTypes.h"
#include "rx/AcRxClass.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kViewportLayer = 25;

// A null drawSpace marks the window case, and only then do the two corners hold values to use.
struct LayoutWindowInput {
    AcDbObjectId drawSpace;
    // Lower left and upper right, world coordinates; only without a drawing space.
    AcGePoint3d low;
    AcGePoint3d high;
};

int text(ScaleText number)
{
    return static_cast<int>(number);
}

// Asks for one corner and returns it in world coordinates. Without a first corner it is a plain
// point prompt; with one, the host draws a rectangle from that corner to the cursor. Any answer
// but RTNORM, such as a cancel, gives nothing.
std::optional<AcGePoint3d> askCorner(KOBAR_ArxService& service, ScaleText prompt, const AcGePoint3d* first)
{
    ads_point answer;
    // Refuses an empty Enter. The setting holds for the next input call only, so it is made again
    // for each corner.
    acedInitGet(RSG_NONULL, nullptr);
    int status = RTNORM;
    if (first == nullptr) {
        status = acedGetPoint(nullptr, scaleText(service, prompt), answer);
    } else {
        // The input functions work in user coordinates, so the stored world point is converted on
        // the way in and the answer on the way out.
        const AcGePoint3d inUcs = wcsToUcs(*first);
        const ads_point base = {inUcs.x, inUcs.y, inUcs.z};
        status = acedGetCorner(base, scaleText(service, prompt), answer);
    }
    if (status != RTNORM)
        return std::nullopt;
    return ucsToWcs(AcGePoint3d(answer[0], answer[1], answer[2]));
}

// The two values in order; nothing when they are the same.
std::optional<std::pair<double, double>> ordered(double first, double second)
{
    if (isEqualDouble(first, second))
        return std::nullopt;
    // For 7 and 3 the difference is -4, so the pair comes back as (3, 7).
    return isGreaterDouble(second - first, 0.0) ? std::pair(first, second) : std::pair(second, first);
}

std::optional<LayoutWindowInput> windowInput(KOBAR_ArxService& service)
{
    printScaleText(service, ScaleText::kDragWindow);
    const std::optional<AcGePoint3d> first = askCorner(service, ScaleText::kFirstCorner, nullptr);
    // The second corner is asked for only if the first was given, so one cancel ends the whole
    // input.
    const std::optional<AcGePoint3d> second =
        first ? askCorner(service, ScaleText::kOppositeCorner, &*first) : std::nullopt;
    if (!second)
        return std::nullopt;
    // The corners may be picked in any direction: (10,8) and then (2,3) give low (2,3) and high
    // (10,8). Equal x or y values are refused here, so the viewport never gets a zero width or
    // height from the window. The heights of the picked points are dropped.
    const auto xs = ordered(first->x, second->x);
    if (!xs) {
        printScaleText(service, ScaleText::kWindowWithoutWidth);
        return std::nullopt;
    }
    const auto ys = ordered(first->y, second->y);
    if (!ys) {
        printScaleText(service, ScaleText::kWindowWithoutHeight);
        return std::nullopt;
    }
    return LayoutWindowInput{AcDbObjectId::kNull, {xs->first, ys->first, 0.0}, {xs->second, ys->second, 0.0}};
}

// A drawing space the user picks, or a window after the keyword; nothing when the user ends.
std::optional<LayoutWindowInput> getLayoutWindowInput(KOBAR_ArxService& service)
{
    // Drawing spaces and windows are picked in model space; TILEMODE 1 switches to it from a
    // layout.
    if (!isModelSpaceActive())
        setIntVar(1, L"TILEMODE");
    const CommandPrompt prompt =
        commandPrompt(service, kScaleTextGroup, text(ScaleText::kSelectDrawSpaceOrWindow), {L"Window"});
    // Repeats until there is a drawing space, the keyword or an end by the user; picking an object
    // of another kind only prints a message and asks again.
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, text(ScaleText::kNothingFound));
        if (pick.result == EntityPick::Result::Keyword)
            return windowInput(service);
        if (pick.result != EntityPick::Result::Picked)
            return std::nullopt;
        {
            // The inner block closes the entity before the message is printed. The class name must
            // match exactly, so an object of a derived class with its own name is not accepted.
            AcDbObjectPointer<AcDbEntity> entity(pick.id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk && CString(entity->isA()->name()) == L"QZTRDrawSpace")
                return LayoutWindowInput{pick.id, {}, {}};
        }
        printScaleText(service, ScaleText::kNotADrawSpace);
    }
}

// Drags the outline by its lower-left corner; the point it was placed at, nothing when cancelled.
std::optional<AcGePoint3d> placeOutline(KOBAR_ArxService& service, AcDbPolyline& outline)
{
    KOBAR_MansfenJig jig(&outline);
    jig.doIt(scaleText(service, ScaleText::kPlaceViewport));
    return jig.accepted() ? std::optional(jig.point()) : std::nullopt;
}

// Takes the viewport over and adds it to paper space, returning its id or a null id on failure.
// Callers have to check for null or let a later open fail on it.
AcDbObjectId appendViewport(KOBAR_ArxService& service, std::unique_ptr<AcDbViewport> viewport)
{
    viewport->setLayer(service.getLayerId(kViewportLayer));
    AcDbObjectId id;
    if (!appendToPaperSpace(id, viewport.get(), true))
        return AcDbObjectId::kNull;
    // The database owns the viewport only after a successful append. Releasing it earlier would
    // leak it on failure; not releasing it would delete an object the database holds.
    viewport.release();
    return id;
}

void createViewportFromDrawSpace(KOBAR_ArxService& service, AcDbObjectId drawSpaceId)
{
    // The layout is switched before the drag, so the user places the outline in the layout chosen
    // in the dialog.
    acdbLayoutManager()->setCurrentLayout(service.getStrData(L"layoutName"));
    std::unique_ptr<AcDbPolyline> outline;
    {
        // The space is open only while the outline is calculated, not during the drag; it is
        // opened again for writing further down.
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForRead);
        if (space.openStatus() != Acad::eOk)
            return;
        AcGePoint3d centre;
        outline.reset(space->calculateViewPolyline(centre));
    }
    if (outline == nullptr)
        return;
    AcDbExtents extents;
    outline->getGeomExtents(extents);
    // Brings the lower-left corner to the origin, where the jig starts counting. An outline whose
    // smallest point is (120,40) moves by (-120,-40), and the placed point is then the corner
    // itself.
    outline->transformBy(AcGeMatrix3d::translation(AcGePoint3d::kOrigin - extents.minPoint()));
    const std::optional<AcGePoint3d> placed = placeOutline(service, *outline);
    if (!placed)
        return;
    auto viewport = std::make_unique<AcDbViewport>();
    // Starting values only: 50 by 50 around (25,25) puts the lower-left corner at the origin. The
    // placed point is not used here but given to the space as its viewport base.
    viewport->setWidth(50.0);
    viewport->setHeight(50.0);
    viewport->setCenterPoint(AcGePoint3d(25.0, 25.0, 0.0));
    const AcDbObjectId viewportId = appendViewport(service, std::move(viewport));
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForWrite);
    if (viewportId.isNull() || space.openStatus() != Acad::eOk)
        return;
    // The viewport, its base and its axis are all set before modifyViewport is called on the
    // space.
    space->setViewport(viewportId);
    space->setViewportBase(*placed);
    space->setViewportAxis(AcGeVector3d::kXAxis);
    space->modifyViewport();
    // Closed by hand so that the space is no longer open for writing when the drawing regenerates.
    space.close();
    ads_regen();
}

void createViewportFromWindow(KOBAR_ArxService& service, const AcGePoint3d& low, const AcGePoint3d& high)
{
    acdbLayoutManager()->setCurrentLayout(service.getStrData(L"layoutName"));
    // Model units per paper unit. Scale 100 with unit 1000 gives 0.1, so a window 10 wide becomes
    // 100 on paper; with unit 1 the factor is 100, and 5000 becomes 50. The cast matters:
    // whole-number division would turn 100 / 1000 into 0. The unit must not be zero.
    const double factor = static_cast<double>(service.getIntData(L"layoutScale")) / service.getIntData(L"layoutUnit");
    const double width = (high.x - low.x) / factor;
    const double height = (high.y - low.y) / factor;
    AcDbPolyline outline;
    // The rectangle starts at the origin because the jig measures its moves from there.
    const AcGePoint2d corners[] = {{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}};
    for (unsigned int i = 0; i < 4; ++i)
        outline.addVertexAt(i, corners[i], 0.0, -1.0, -1.0);
    outline.setClosed(Adesk::kTrue);
    const std::optional<AcGePoint3d> placed = placeOutline(service, outline);
    if (!placed)
        return;
    auto viewport = std::make_unique<AcDbViewport>();
    viewport->setWidth(width);
    viewport->setHeight(height);
    // The placed point is the lower-left corner, while a viewport is positioned by its centre.
    // Placed at (20,30) with 100 by 50, the centre is (70,55).
    viewport->setCenterPoint(AcGePoint3d(placed->x + width * 0.5, placed->y + height * 0.5, 0.0));
    viewport->setViewCenter(AcGePoint2d((low.x + high.x) * 0.5, (low.y + high.y) * 0.5));
    // The custom scale is paper units per model unit, the inverse of the factor: 0.1 gives 10.
    viewport->setCustomScale(1.0 / factor);
    const AcDbObjectId id = appendViewport(service, std::move(viewport));
    // The viewport is switched on only once it is in the database. If the append failed, the null
    // id does not open and nothing more happens.
    AcDbObjectPointer<AcDbViewport> appended(id, AcDb::kForWrite);
    if (appended.openStatus() == Acad::eOk)
        appended->setOn();
}

} // namespace

// Collects all input before anything is created: first the space or window, then the dialog, then
// the placing of the outline. Ending any of these steps leaves no viewport behind.
void cmdLayoutWindow(KOBAR_ArxService& service)
{
    const std::optional<LayoutWindowInput> input = getLayoutWindowInput(service);
    if (!input)
        return;
    INT_PTR result = IDCANCEL;
    {
        // Declared before the dialog, so it is destroyed after it and its lifetime covers the
        // dialog's. The block ends both before the user places the outline.
        ScaleDialogResources resources;
        KOBAR_MansfenDlg dialog(service, input->drawSpace, CWnd::FromHandle(adsw_acadMainWnd()));
        result = dialog.DoModal();
    }
    if (result != IDOK) {
        // The clicks have already changed the settings in memory, so they are read back from the
        // drawing.
        service.loadDwgData();
        return;
    }
    if (!input->drawSpace.isNull())
        createViewportFromDrawSpace(service, input->drawSpace);
    else
        createViewportFromWindow(service, input->low, input->high);
}
