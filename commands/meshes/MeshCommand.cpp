// RFMESHNEW and RFMESHEDIT: a mesh chosen from the catalogue, dragged into place and listed, and
// the catalogue choice, sheet size and pieces of meshes already placed.
#include "KOBAR_MeshDlg.h"
#include "KOBAR_MeshJig.h"
#include "MeshChoice.h"
#include "MeshCommands.h"
#include "MeshModuleState.h"
#include "MeshTexts.h"

#include "MatteContainer.h"
#include "QZTRMatte.h"

#include "ModelSpace.h"
#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "ed/acutPrint.h"
#include "mfc/CWnd.h"

namespace {

// The mesh's layers and styles: indexes of the service's tables.
constexpr int kMeshLayer = 3;
constexpr int kOutlineLayer = 4;
constexpr int kStrokeLayer = 5;
constexpr int kRingLayer = 6;
constexpr int kNumberLayer = 7;
constexpr int kTextLayer = 8;
constexpr int kNumberStyle = 1;
constexpr int kTextStyle = 2;

// The catalogue lists sheet sizes in cm; meshes hold mm.
constexpr int kMillimetresPerCentimetre = 10;

// The choice of the catalogue as far as the catalogue has one; otherwise the command line says
// what the catalogue lacks.
bool catalogueOffersChoice(KOBAR_ArxService& service, const MeshChoice& choice)
{
    if (choice.complete)
        return true;
    acutPrintf(L"%ls", static_cast<const wchar_t*>(missingCatalogueNote(service, choice)));
    return false;
}

bool chooseInDialog(KOBAR_ArxService& service, MeshChoice& choice, bool editMode)
{
    MeshDialogResources resources;
    KOBAR_MeshDlg dialog(service, choice, editMode, CWnd::FromHandle(adsw_acadMainWnd()));
    return dialog.DoModal() == IDOK;
}

// The catalogue's names, the sheet size and weight of its type, and the pieces.
void takeCatalogueChoice(QZTRMatte& mesh, const MeshChoice& choice)
{
    mesh.setNorm(choice.norm());
    mesh.setGroup(choice.group());
    mesh.setType(choice.type());
    mesh.setMaxLength(static_cast<Adesk::UInt32>(choice.length() * kMillimetresPerCentimetre));
    mesh.setMaxWidth(static_cast<Adesk::UInt32>(choice.width() * kMillimetresPerCentimetre));
    mesh.setPieces(static_cast<Adesk::UInt32>(choice.pieces));
    mesh.setWeight(choice.weight());
}

QZTRMatte* newMesh(KOBAR_ArxService& service, const MeshChoice& choice)
{
    auto* mesh = new QZTRMatte();
    mesh->setDrawSpace(service.activeDrawSpaceId());
    mesh->getDrawSpaceData();
    mesh->setNumber(0);
    AcGeVector3d baseVec = AcGeVector3d::kXAxis;
    baseVec.rotateBy(service.getUCSRotation(), AcGeVector3d::kZAxis);
    mesh->setBaseVec(baseVec);
    takeCatalogueChoice(*mesh, choice);
    mesh->setLength(mesh->maxLength());
    mesh->setWidth(mesh->maxWidth());
    mesh->setLayer(service.getLayerId(kMeshLayer));
    mesh->setLayerKontur(service.getLayerId(kOutlineLayer));
    mesh->setLayerStrich(service.getLayerId(kStrokeLayer));
    mesh->setLayerRing(service.getLayerId(kRingLayer));
    mesh->setLayerNumber(service.getLayerId(kNumberLayer));
    mesh->setLayerText(service.getLayerId(kTextLayer));
    mesh->setStyleNumber(service.getStyleId(kNumberStyle));
    mesh->setStyleText(service.getStyleId(kTextStyle));
    return mesh;
}

// A cut mesh keeps its size unless the new sheet is smaller.
void changeMesh(AcDbObjectId meshId, const MeshChoice& choice)
{
    AcDbObjectPointer<QZTRMatte> mesh(meshId, AcDb::kForWrite);
    if (mesh.openStatus() != Acad::eOk)
        return;
    takeCatalogueChoice(*mesh, choice);
    if (mesh->length() > mesh->maxLength())
        mesh->setLength(mesh->maxLength());
    if (mesh->width() > mesh->maxWidth())
        mesh->setWidth(mesh->maxWidth());
}

// One mesh of the pick-first set is edited at once and another entity there edits none; without
// a pick-first entity the user selects the meshes. Nothing when the selection fails.
std::optional<AcDbObjectIdArray> meshesToEdit(KOBAR_ArxService& service)
{
    AcDbObjectId pickfirstId;
    CString className;
    if (getPickfirstEntity(pickfirstId, className))
        return className == L"QZTRMatte" ? AcDbObjectIdArray{pickfirstId} : AcDbObjectIdArray();
    std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRMatte");
    if (!selected)
        printMeshText(service, kSelectionFailedNote);
    return selected;
}

} // namespace

void meshNewCommand(KOBAR_ArxService& service)
{
    MeshChoice choice;
    fillMeshChoice(service, choice);
    if (!catalogueOffersChoice(service, choice))
        return;
    if (!chooseInDialog(service, choice, false)) {
        service.loadDwgData();
        return;
    }
    QZTRMatte* mesh = newMesh(service, choice);
    KOBAR_MeshJig jig(service, mesh);
    jig.run();
    AcDbObjectId meshId;
    if (!jig.accepted() || !appendToModelSpace(meshId, mesh, true)) {
        delete mesh;
        return;
    }
    appendMatteToContainer(meshId, true);
}

void meshEditCommand(KOBAR_ArxService& service)
{
    const std::optional<AcDbObjectIdArray> meshIds = meshesToEdit(service);
    if (!meshIds)
        return;
    MeshChoice choice;
    choice.meshIds = *meshIds;
    fillMeshChoice(service, choice);
    if (!catalogueOffersChoice(service, choice))
        return;
    if (!chooseInDialog(service, choice, true)) {
        service.loadDwgData();
        return;
    }
    for (const AcDbObjectId& meshId : choice.meshIds)
        changeMesh(meshId, choice);
    resortMatteInContainer(choice.meshIds);
}
