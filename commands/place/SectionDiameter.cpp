/*
 * Fills the diameter controls of a section dialog and reads the manual field back. A stored 0
 * stands for automatic, any other value for manual; reading returns the number to store, or
 * nothing, and leaves the storing to the caller.
 */
#include "SectionDiameter.h"

#include "PlaceTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CEdit.h"
#include "mfc/CWnd.h"

#include <algorithm>

namespace {

constexpr double kLargestDiameter = 100.0;
constexpr int kDiameterNotPositiveMessage = 8;

} // namespace

void showSectionDiameter(CWnd& dialog, KOBAR_ArxService& service, const SectionDiameterControls& controls,
                         double stored, int positionDiameter, int scale)
{
    // A 20 mm bar at scale 10 gives 20 / 10 = 2.0, or minDiameter if that is larger. A scale below
    // 1 counts as 1, which rules out a division by zero.
    const double automatic =
        std::max(service.getDblData(L"minDiameter"), static_cast<double>(positionDiameter) / std::max(scale, 1));
    dialog.SetDlgItemText(controls.automaticEdit, doubleToString(automatic, 1, 0));
    const bool manual = stored != 0.0;
    dialog.CheckRadioButton(controls.automaticRadio, controls.manualRadio,
                            manual ? controls.manualRadio : controls.automaticRadio);
    dialog.GetDlgItem(controls.manualEdit)->EnableWindow(manual);
    dialog.SetDlgItemText(controls.manualEdit,
                          manual ? doubleToString(stored, 1, 0) : service.getStrData(L"cutDiameter"));
}

std::optional<double> takeManualDiameter(CWnd& dialog, KOBAR_ArxService& service, CEdit& manualEdit)
{
    CString text;
    manualEdit.GetWindowText(text);
    if (text.Trim().IsEmpty())
        return std::nullopt;
    const double typed = textToDouble(text);
    // Too large a number is cut without a message: 250 gives 100.
    if (typed > 0.0)
        return std::min(typed, kLargestDiameter);
    showPlaceMessage(service, kDiameterNotPositiveMessage, MB_OK | MB_ICONWARNING, &dialog);
    manualEdit.SetSel(0, -1);
    manualEdit.SetFocus();
    return std::nullopt;
}
