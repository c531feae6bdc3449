/*
 * Holds the steps the list commands share: checking before the start that there is something to
 * list, settling the fate of a dragged list, and reporting an export. The message texts come from
 * the service.
 */
#include "ListCommandSteps.h"

#include "ListModuleState.h"
#include "ListTexts.h"

#include "QZTRMatteContainer.h"
#include "QZTRPosHerausContainer.h"

#include "CommandUndo.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/MessageBox.h"

namespace {

// True when the container holds something; the message when there is no container or it is
// empty; false without a word when it cannot be read.
template <typename Container, typename Count>
bool containerHasEntries(KOBAR_ArxService& service, AcDbObjectId containerId, Count count, int emptyMessage)
{
    // A null id skips the block and reaches the same message as a container with a count of 0. The
    // pointer object closes the container at the end of the block, so it is no longer open while
    // the message box waits.
    if (!containerId.isNull()) {
        AcDbObjectPointer<Container> container(containerId, AcDb::kForRead);
        if (container.openStatus() != Acad::eOk)
            return false;
        if ((container.object()->*count)() > 0)
            return true;
    }
    showListMessage(service, emptyMessage, MB_OK | MB_ICONINFORMATION);
    return false;
}

} // namespace

bool drawingHasPositions(KOBAR_ArxService& service)
{
    return containerHasEntries<QZTRPosHerausContainer>(service, service.getPosHerausContainerId(),
                                                       &QZTRPosHerausContainer::countPosHeraus, kNoPositionsMessage);
}

bool drawingHasMeshes(KOBAR_ArxService& service)
{
    return containerHasEntries<QZTRMatteContainer>(service, service.getMatteContainerId(),
                                                   &QZTRMatteContainer::countMatte, kNoMeshesMessage);
}

// Takes over the list, so callers must not use the pointer afterwards. Placed and appended, it
// belongs to the database; placed but not appended, it is deleted without an undo; not placed, it
// is deleted and the command undone.
void keepOrTakeBack(AcDbEntity* list, bool placed)
{
    AcDbObjectId id;
    if (placed && appendToActiveSpace(id, list, true))
        return;
    delete list;
    if (!placed)
        undoLastCommand();
}

CString listMessageWith(KOBAR_ArxService& service, int number, const CString& value)
{
    CString text = service.getMessageText(kListTextGroup, number);
    // Line breaks go in before the value, so a "*" inside the value survives: "Saved:*$" with
    // "a*b" gives "Saved:" and, on the next line, "a*b".
    text.Replace(L"*", L"\n");
    text.Replace(L"$", value);
    return text;
}

void showExportResult(KOBAR_ArxService& service, bool written, int writtenMessage, int failedMessage)
{
    const int message = written ? writtenMessage : failedMessage;
    MessageBoxW(nullptr, listMessageWith(service, message, lastExportPath()), service.getMessageTitle(),
                MB_OK | (written ? MB_ICONINFORMATION : MB_ICONWARNING));
}
