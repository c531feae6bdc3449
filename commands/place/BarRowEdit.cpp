/*
 * Runs the edge and the grid dialog in one loop inside a live edit. A dialog that ends with OK
 * either carries a request, which is carried out on the drawing before a new dialog opens, or
 * none, which finishes the edit.
 */
#include "BarRowEdit.h"

#include "BarAngleInput.h"
#include "KOBAR_BorderDlg.h"
#include "KOBAR_RasterizeDlg.h"
#include "LengthLabelPick.h"
#include "LiveEdit.h"
#include "PlaceModuleState.h"
#include "PlacingRoutines.h"
#include "SideHints.h"

#include "ed/acedApplication.h"

namespace {

// Carries out what the dialog asked for before it is shown again.
void carryOutRequest(KOBAR_ArxService& service, AcDbObjectId id, int request)
{
    // Any request other than the position is taken as one for a direction.
    if (request == kRowRequestPosition) {
        const AcDbObjectId label = pickLengthObject(service);
        // No label picked: nothing has changed, so the refresh is skipped too.
        if (label.isNull())
            return;
        changeDistributionPosition(id, label);
    } else {
        inputBarAngle(service, id, request);
    }
    refreshDistribution(id);
}

template <class Dialog> bool editBarRow(KOBAR_ArxService& service, AcDbObjectId id)
{
    return liveEdit(service, id, false, [&](int&) {
        showSideHints(service, id);
        refreshDistribution(id);
        for (;;) {
            // Reset on every pass, so a request already carried out is not repeated.
            int request = kRowRequestNone;
            {
                // The inner block destroys the dialog and its resources before the request prompts
                // in the drawing.
                PlaceModuleResources resources;
                Dialog dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
                dialog.distributionId = id;
                // A Cancel leaves the hints to the undo of the whole command.
                if (dialog.DoModal() != IDOK)
                    return IDCANCEL;
                request = dialog.requestCode;
            }
            if (request == kRowRequestNone)
                break;
            carryOutRequest(service, id, request);
        }
        eraseSideHints();
        return IDOK;
    });
}

} // namespace

bool editBorder(KOBAR_ArxService& service, AcDbObjectId edgeId)
{
    return editBarRow<KOBAR_BorderDlg>(service, edgeId);
}

bool editRaster(KOBAR_ArxService& service, AcDbObjectId gridId)
{
    return editBarRow<KOBAR_RasterizeDlg>(service, gridId);
}
