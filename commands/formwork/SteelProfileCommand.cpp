// STEELPROFILE: a rolled steel section or a view of a member, chosen from the catalogue in its
// dialog with a live preview, dragged to its place and turned, and left in model space as plain
// polylines and lines.
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "FormworkTexts.h"
#include "KOBAR_BlockRefJig.h"
#include "KOBAR_SteelProfilesDlg.h"
#include "QZTR_Beam.h"
#include "SteelProfileSettings.h"

#include "CommandTexts.h"
#include "CommandUndo.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedUcs.h"

namespace {

constexpr const wchar_t* kCatalogueFile = L"\\Databases\\Steelprofiles.db3";
constexpr int kCatalogueMissingMessage = 23;
// The jig asks for a steel profile's point and angle.
constexpr int kSteelProfileJigMode = 1;

// The reference's entities become the drawing's, in model space; the reference itself goes.
void explodeIntoModelSpace(AcDbBlockReference* reference)
{
    AcDbObjectId referenceId;
    if (!appendToModelSpace(referenceId, reference, true)) {
        delete reference;
        return;
    }
    AcDbObjectPointer<AcDbBlockReference> placed(referenceId, AcDb::kForWrite);
    if (placed.openStatus() != Acad::eOk)
        return;
    AcDbVoidPtrArray pieces;
    if (placed->explode(pieces) == Acad::eOk) {
        for (void* piece : pieces) {
            auto* entity = static_cast<AcDbEntity*>(piece);
            AcDbObjectId id;
            if (!appendToModelSpace(id, entity, true))
                delete entity;
        }
    }
    placed->erase();
}

void place(KOBAR_ArxService& service, const QZTR_Beam& beam)
{
    auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, beam.blockId());
    AcGeMatrix3d ucsToWorld;
    if (acedGetCurrentUCS(ucsToWorld) == Acad::eOk)
        reference->transformBy(ucsToWorld);
    KOBAR_BlockRefJig jig(service, reference, kSteelProfileJigMode);
    jig.run();
    if (!jig.isAccepted()) {
        delete reference;
        return;
    }
    explodeIntoModelSpace(reference);
}

} // namespace

void steelProfileCommand(KOBAR_ArxService& service)
{
    QZTR_Beam beam(acdbHostApplicationServices()->workingDatabase());
    readSteelProfileSettings(service, beam);
    if (!beam.openDatabase(service.getApplPath() + kCatalogueFile)) {
        showModuleMessage(service, kFormworkTextGroup, kCatalogueMissingMessage, MB_OK | MB_ICONWARNING);
        return;
    }
    INT_PTR result = IDCANCEL;
    {
        FormworkDialogResources resources;
        KOBAR_SteelProfilesDlg dialog(service, beam, nullptr);
        result = dialog.DoModal();
    }
    if (result == IDOK) {
        writeSteelProfileSettings(service, beam);
        service.saveDwgData();
        place(service, beam);
    } else if (result == IDCANCEL) {
        // What the preview drew is taken back with the command (the dialog drew at least once, so
        // the command has changes of its own): a cancelled choice leaves the drawing as it was.
        undoLastCommand();
    }
    beam.closeDatabase();
}
