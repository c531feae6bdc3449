// ABSBENDINGLIST: the project data of the BVBS export, then the bending data of a bar list's
// number range as a BVBS file beside the drawing.
#include "AbsBendingExport.h"
#include "ExportFileName.h"
#include "KOBAR_AbsListDlg.h"
#include "ListCommandSteps.h"
#include "ListCommands.h"
#include "ListModuleState.h"
#include "ListTexts.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"
#include "mfc/CWnd.h"

void absBendingListCommand(KOBAR_ArxService& service)
{
    if (!drawingHasPositions(service))
        return;
    // The file goes beside the drawing: a drawing without a file of its own has no place for it.
    if (!isDrawingSaved()) {
        showFileRefusal(service, kListTextGroup, kSaveDrawingFirstMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    AcDbObjectId barListId;
    {
        ListDialogResources resources;
        KOBAR_AbsListDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        if (dialog.DoModal() != IDOK)
            return;
        barListId = dialog.barListId;
    }
    const KOBAR_AbsData data{service.getStrData(L"drawingProject"), service.getStrData(L"drawingNumber"),
                             service.getStrData(L"drawingIndex"), service.getStrData(L"dwgSteel")};
    lastExportPath().Empty();
    const bool written = writeAbsBendingList(service, barListId, data);
    showExportResult(service, written, kAbsWrittenMessage, kAbsNotWrittenMessage);
}
