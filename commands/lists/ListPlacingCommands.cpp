// STEELBARLIST, BENDINGLIST, BENDINGHEIGHT and MESHLIST: the texts the lists print, recalculating
// and placing bar lists, bending schedules and mesh lists, and a schedule's maximum height.
#include "BendingListHeight.h"
#include "KOBAR_BendingListJig.h"
#include "KOBAR_SteelbarDlg.h"
#include "ListCommandSteps.h"
#include "ListCommands.h"
#include "ListModuleState.h"
#include "ListPick.h"
#include "ListTexts.h"

#include "QZTRBiegeListe.h"
#include "QZTRMatteListe.h"
#include "QZTRStabListe.h"
#include "ListUpdates.h"

#include "KOBAR_ListBaseJig.h"
#include "PlacedListScale.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "mfc/CWnd.h"

namespace {

// AutoCAD's colour index for taking the colour from the entity's layer.
constexpr Adesk::UInt16 kColourByLayer = 256;

// Cancelled also stands for a drawing without positions; only Insert lets a command go on to
// create a list.
enum class ListTextsChoice { Cancelled, Updated, Insert };

// Dialog 110 over a drawing with positions: the texts stored, every schedule and bar list
// brought up to date, and whether the user wants a new list. Cancel drops what the dialog set.
ListTextsChoice editListTexts(KOBAR_ArxService& service)
{
    if (!drawingHasPositions(service))
        return ListTextsChoice::Cancelled;
    INT_PTR result = IDCANCEL;
    int updateOnly = 1;
    {
        // The block ends the dialog and its resource scope before the lists are recalculated, so
        // both results are copied out first.
        ListDialogResources resources;
        KOBAR_SteelbarDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        result = dialog.DoModal();
        updateOnly = dialog.updateOnly;
    }
    if (result != IDOK) {
        service.loadDwgData();
        return ListTextsChoice::Cancelled;
    }
    // Both updates run on every OK, also when a new list is to follow, so they are done before
    // another list is placed.
    recalculateBendingSchedules();
    service.updateStabListe();
    return updateOnly != 0 ? ListTextsChoice::Updated : ListTextsChoice::Insert;
}

} // namespace

void steelBarListCommand(KOBAR_ArxService& service)
{
    if (editListTexts(service) != ListTextsChoice::Insert)
        return;
    // The list is a bare pointer until keepOrTakeBack() settles it by whether the jig placed it,
    // so no return may come between.
    auto* list = new QZTRStabListe();
    list->takeSystemLayersAndStyles();
    list->setColorIndex(kColourByLayer);
    list->setBaseVector(placedListBaseVector(service));
    KOBAR_ListBaseJig<QZTRStabListe> jig(list);
    jig.run(service.getCommandText(kListTextGroup, kBarListPrompt));
    keepOrTakeBack(list, jig.placed());
}

void bendingListCommand(KOBAR_ArxService& service)
{
    if (editListTexts(service) != ListTextsChoice::Insert)
        return;
    auto* schedule = new QZTRBiegeListe();
    // On failure neither the jig nor keepOrTakeBack() has the schedule yet, so it must be deleted
    // here.
    if (!schedule->createBlockRecord()) {
        delete schedule;
        return;
    }
    schedule->takeSystemLayersAndStyles();
    schedule->setColorIndex(kColourByLayer);
    schedule->setPosition(AcGePoint3d::kOrigin);
    schedule->setBaseAngle(0.0);
    schedule->setMaxHeight(QZTRBiegeListe::kDefaultMaxHeight);
    const PlacedListScale placed = placedListScale(service);
    schedule->setEntScale(static_cast<Adesk::UInt16>(placed.scale));
    schedule->setEntUnit(static_cast<Adesk::UInt16>(placed.unit));
    // Height, scale and unit are set before this call so that the block is calculated with them in
    // place; the reference is aligned and sized afterwards, before the jig takes over.
    schedule->calculateBlockRecord();
    schedule->alignBlockReference();
    schedule->resetBlockReferenceSize();
    KOBAR_BendingListJig jig(service, schedule);
    jig.run();
    keepOrTakeBack(schedule, jig.placed());
}

void bendingHeightCommand(KOBAR_ArxService& service)
{
    const AcDbObjectId scheduleId =
        pickEntityOfClass(service, kPickBendingListPrompt, QZTRBiegeListe::desc(), kNotABendingListNote);
    double height = 0.0;
    // The height is asked only after a successful pick, since || stops at a null id; ending either
    // question leaves the schedule untouched.
    if (scheduleId.isNull() || !askMaxHeight(service, height))
        return;
    // Opened for writing only once the questions are answered, so the schedule is not held open
    // during user input.
    AcDbObjectPointer<QZTRBiegeListe> schedule(scheduleId, AcDb::kForWrite);
    if (schedule.openStatus() != Acad::eOk)
        return;
    schedule->setMaxHeight(height);
    schedule->calculateBlockRecord();
}

void meshListCommand(KOBAR_ArxService& service)
{
    // No text dialog comes first here; a drawing without meshes ends the command before anything
    // is allocated.
    if (!drawingHasMeshes(service))
        return;
    auto* list = new QZTRMatteListe();
    list->takeSystemLayersAndStyles();
    list->setColorIndex(kColourByLayer);
    list->setBaseVec(placedListBaseVector(service));
    KOBAR_ListBaseJig<QZTRMatteListe> jig(list);
    jig.run(service.getCommandText(kListTextGroup, kMeshListPrompt));
    keepOrTakeBack(list, jig.placed());
}
