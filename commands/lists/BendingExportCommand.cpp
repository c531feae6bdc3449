// BENDINGEXPORT: the project and company data, then the positions of a bar list's number range as a
// PDF bending schedule beside the drawing.
#include "BendingSchedulePdf.h"
#include "CompanyRecord.h"
#include "ExportFileName.h"
#include "KOBAR_ProjectDlg.h"
#include "ListCommandSteps.h"
#include "ListCommands.h"
#include "ListModuleState.h"
#include "ListPick.h"
#include "ListTexts.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"
#include "mfc/CWnd.h"

void bendingExportCommand(KOBAR_ArxService& service)
{
    if (!drawingHasPositions(service))
        return;
    // The file goes beside the drawing: a drawing without a file of its own has no place for it.
    if (!isDrawingSaved()) {
        showListMessage(service, kSaveDrawingFirstMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    CompanyRecord company(service);
    company.currentId = service.getIntData(L"companyIndex");
    if (!company.loadCompany())
        return;
    AcDbObjectId barListId;
    {
        ListDialogResources resources;
        KOBAR_ProjectDlg dialog(service, company, KOBAR_ProjectDlg::Variant::Bending,
                                [&service] { return pickBarList(service); }, CWnd::FromHandle(adsw_acadMainWnd()));
        if (dialog.DoModal() != IDOK) {
            // What the dialog set stays unsaved; the company table keeps what it took at once.
            service.loadDwgData();
            return;
        }
        barListId = dialog.barListId;
    }
    lastExportPath().Empty();
    const bool written = exportBendingSchedulePdf(service, barListId);
    showExportResult(service, written, kScheduleWrittenMessage, kScheduleNotWrittenMessage);
}
