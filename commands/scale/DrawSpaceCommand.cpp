// DRAWSPACE: a closed polyline becomes a drawing space with its own origin, axes, scale and unit;
// a drawing space picked instead (or the active one, on Enter) is edited. Cancel in the dialog
// takes the whole command back.
#include "DrawSpaceCommand.h"

#include "DrawSpacePicks.h"
#include "KOBAR_DrawspaceDlg.h"
#include "ScaleCommands.h"
#include "ScaleModuleState.h"
#include "ScaleTexts.h"

#include "CommandInput.h"
#include "CommandNames.h"
#include "CommandTexts.h"
#include "CommandUndo.h"
#include "ModelSpace.h"
#include "ShortSysVar.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/acedApplication.h"
#include "rx/AcRxClass.h"

namespace {

constexpr int kDrawSpaceLayer = 42;
constexpr int kDrawSpaceStyle = 18;
constexpr Adesk::UInt16 kByLayer = 256;

bool isDrawSpaceActive(KOBAR_ArxService& service)
{
    return service.getIntData(L"drawSpaceActiv") > 0;
}

// Edits the space; the command is undone after it ends when the dialog is cancelled.
bool editOrUndo(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, KOBAR_DrawspaceDlg::Mode mode)
{
    const bool kept = editDrawSpace(service, drawSpaceId, mode);
    if (!kept)
        undoLastCommand();
    return kept;
}

// The polyline or the drawing space the user picks; null when the user ends the question.
AcDbObjectId pickRegion(KOBAR_ArxService& service, bool& isDrawSpace)
{
    const ScaleText question =
        isDrawSpaceActive(service) ? ScaleText::kSelectPolylineOrActiveSpace : ScaleText::kSelectPolylineOrSpace;
    const CommandPrompt prompt = commandPrompt(service, kScaleTextGroup, static_cast<int>(question));
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, static_cast<int>(ScaleText::kNothingFound));
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbObjectPointer<AcDbEntity> entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk) {
            const CString className = entity->isA()->name();
            isDrawSpace = className == L"QZTRDrawSpace";
            // A shape's hidden outline belongs to the shape: it is no edge the user drew.
            if (isDrawSpace || (className == L"AcDbPolyline" && isDrawnGeometry(*entity.object())))
                return pick.id;
        }
        printScaleText(service, ScaleText::kNotAPolylineOrSpace);
    }
}

// The polyline's outline, closed, as a new drawing space; the polyline is erased.
QZTRDrawSpace* drawSpaceFrom(AcDbObjectId polylineId)
{
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk)
        return nullptr;
    auto* space = new QZTRDrawSpace();
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d vertex;
        double bulge = 0.0;
        polyline->getPointAt(i, vertex);
        polyline->getBulgeAt(i, bulge);
        space->addVertexAt(i, vertex, bulge, -1.0, -1.0);
    }
    space->setClosed(Adesk::kTrue);
    polyline->erase();
    return space;
}

} // namespace

bool editDrawSpace(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, KOBAR_DrawspaceDlg::Mode mode)
{
    INT_PTR result = IDCANCEL;
    {
        ScaleDialogResources resources;
        KOBAR_DrawspaceDlg dialog(service, drawSpaceId, mode, CWnd::FromHandle(adsw_acadMainWnd()));
        result = dialog.DoModal();
    }
    if (result != IDOK)
        return false;
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForWrite);
    if (space.openStatus() == Acad::eOk)
        space->modifyViewport();
    return true;
}

void cmdDrawSpace(KOBAR_ArxService& service)
{
    if (!isModelSpaceActive())
        setIntVar(1, L"TILEMODE");
    bool isDrawSpace = false;
    const AcDbObjectId picked = pickRegion(service, isDrawSpace);
    if (picked.isNull()) {
        if (isDrawSpaceActive(service))
            editOrUndo(service, service.getObjData(L"drawSpaceId"), KOBAR_DrawspaceDlg::Mode::ExistingSpace);
        return;
    }
    if (isDrawSpace) {
        editOrUndo(service, picked, KOBAR_DrawspaceDlg::Mode::ExistingSpace);
        return;
    }
    const std::optional<AcGePoint3d> origin = pickOrigin(service, AcGePoint3d::kOrigin);
    if (!origin)
        return;
    const std::optional<AcGeVector3d> xAxis = pickXAxis(service, *origin, AcGeVector3d::kXAxis);
    if (!xAxis)
        return;
    QZTRDrawSpace* space = drawSpaceFrom(picked);
    if (space == nullptr)
        return;
    space->setLayer(service.getLayerId(kDrawSpaceLayer));
    space->setStyleText(service.getStyleId(kDrawSpaceStyle));
    space->setColorIndex(kByLayer);
    space->setScale(static_cast<Adesk::UInt16>(service.getDrawingScale()));
    space->setUnit(static_cast<Adesk::UInt16>(service.getDrawingUnit()));
    space->setOrigin(*origin);
    space->setXAxis(*xAxis);
    space->setYAxis(yAxisOf(*xAxis));
    space->calculateBasePoint();
    space->addNewReactor();
    AcDbObjectId id;
    if (!appendToModelSpace(id, space, true))
        return;
    flushGraphics();
    if (editOrUndo(service, id, KOBAR_DrawspaceDlg::Mode::NewSpace))
        service.appendDrawSpaceId(id);
}
