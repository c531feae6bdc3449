// BENDINGEXPORT and MESHEXPORT: the project and company data, then the positions of a bar list's
// number range as a PDF bending schedule, or the welded meshes as the PDF mesh lists, beside the
// drawing.
#include "BendingSchedulePdf.h"
#include "CompanyRecord.h"
#include "ExportFileName.h"
#include "KOBAR_ProjectDlg.h"
#include "ListCommandSteps.h"
#include "ListCommands.h"
#include "ListModuleState.h"
#include "ListPick.h"
#include "ListTexts.h"
#include "MeshListsPdf.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"
#include "mfc/CWnd.h"

#include <optional>

namespace {

// The project dialog over the company table; the bar list it holds on OK, nothing when it was
// cancelled or the company table cannot be read.
std::optional<AcDbObjectId> runProjectDialog(KOBAR_ArxService& service, KOBAR_ProjectDlg::Variant variant)
{
    // The file goes beside the drawing: a drawing without a file of its own has no place for it.
    if (!isDrawingSaved()) {
        showFileRefusal(service, kListTextGroup, kSaveDrawingFirstMessage, MB_OK | MB_ICONINFORMATION);
        return std::nullopt;
    }
    CompanyRecord company(service);
    company.currentId = service.getIntData(L"companyIndex");
    if (!company.loadCompany())
        return std::nullopt;
    ListDialogResources resources;
    KOBAR_ProjectDlg dialog(service, company, variant, [&service] { return pickBarList(service); },
                            CWnd::FromHandle(adsw_acadMainWnd()));
    if (dialog.DoModal() != IDOK) {
        // What the dialog set stays unsaved; the company table keeps what it took at once.
        service.loadDwgData();
        return std::nullopt;
    }
    lastExportPath().Empty();
    return dialog.barListId;
}

} // namespace

void bendingExportCommand(KOBAR_ArxService& service)
{
    if (!drawingHasPositions(service))
        return;
    const std::optional<AcDbObjectId> barListId = runProjectDialog(service, KOBAR_ProjectDlg::Variant::Bending);
    if (!barListId)
        return;
    const bool written = exportBendingSchedulePdf(service, *barListId);
    showExportResult(service, written, kScheduleWrittenMessage, kScheduleNotWrittenMessage);
}

void meshExportCommand(KOBAR_ArxService& service)
{
    if (!drawingHasMeshes(service) || !runProjectDialog(service, KOBAR_ProjectDlg::Variant::Meshes))
        return;
    const bool written = exportMeshListsPdf(service);
    showExportResult(service, written, kMeshListWrittenMessage, kMeshListNotWrittenMessage);
}
