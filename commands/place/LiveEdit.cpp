/*
 * Runs an edit command from selection to the end of its dialog. runEditCommand settles on one
 * entity, checks that it may be changed, collects the bar marks and calls the command's edit
 * function. That function is expected to come back through liveEdit, which highlights the
 * distribution, runs the dialog and then either keeps the changes or undoes the command.
 */
#include "LiveEdit.h"

#include "PlaceTexts.h"
#include "PlacingRoutines.h"

#include "ChangeableEntities.h"
#include "CommandInput.h"
#include "CommandUndo.h"
#include "EntityColours.h"
#include "KOBAR_SteelBars.h"
#include "ModelSpace.h"
#include "PickfirstSelection.h"
#include "QZTRAus.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/WinUser.h"

#include <cwchar>

namespace {

constexpr int kHighlightColourRow = 1;

AcDbObjectId pickEdited(KOBAR_ArxService& service, const EditCommand& command)
{
    const CommandPrompt prompt = placePrompt(service, command.prompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return {};
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return {};
        // The class test includes derived classes, unlike the exact name comparison for the
        // pick-first set.
        if (entity->isKindOf(command.acceptedClass()))
            return pick.id;
        printPlaceText(service, command.wrongObjectNote);
    }
}

} // namespace

bool liveEdit(KOBAR_ArxService& service, AcDbObjectId distributionId, bool storeNumber,
              const std::function<int(int& number)>& run)
{
    HighlightedEntity highlighted(distributionId, service.getColor(kHighlightColourRow));
    refreshDistribution(distributionId);
    int number = 0;
    if (run(number) != IDOK) {
        // The undo restores the colour with everything else.
        highlighted.release();
        undoLastCommand();
        return false;
    }
    if (storeNumber) {
        service.setData(L"lastNumber", number);
        service.saveDwgData();
    }
    // This pointer closes at the end of the if, before the destructor of highlighted needs the
    // entity to restore its colour.
    if (AcDbObjectPointer<QZTRAus> distribution(distributionId, AcDb::kForRead); distribution.openStatus() == Acad::eOk)
        distribution->updateBezMark();
    return true;
}

void runEditCommand(KOBAR_ArxService& service, const EditCommand& command)
{
    AcDbObjectId id;
    CString className;
    if (getPickfirstEntity(id, className)) {
        bool accepted = false;
        for (const wchar_t* name : command.pickfirstClasses)
            accepted = accepted || std::wcscmp(className, name) == 0;
        // Ends without falling back to the pick loop.
        if (!accepted)
            return;
    } else {
        id = pickEdited(service, command);
        if (id.isNull())
            return;
    }
    if (!canChangeEntities(service, AcDbObjectIdArray{id}))
        return;
    KOBAR_SteelBars barMarks;
    if (barMarks.collectPositions(0, 0))
        command.edit(service, id, barMarks, true);
}
