/*
 * Lists the position numbers of the drawing's bar marks, preselects the caller's number and hands
 * back the chosen one.
 */
#include "KOBAR_NumberDlg.h"

#include "DescrDialogIds.h"

#include "KOBAR_SteelBars.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kNumberTexts = 13;
constexpr UINT kTranslatedControls[] = {kFrameGroup, IDOK, IDCANCEL};

} // namespace

KOBAR_NumberDlg::KOBAR_NumberDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), barMarks_(barMarks)
{
}

void KOBAR_NumberDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kEntryList, numbers_);
    DDX_Control(dx, kDescrLogoControl, logo_);
}

BOOL KOBAR_NumberDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kDescrLogoBitmap));
    setDialogTexts(*this, service_, kNumberTexts, kTranslatedControls);
    for (int i = 0; i < barMarks_.count(); ++i)
        numbers_.AddString(intToString(barMarks_.getNumberAt(i)));
    // The exact search keeps 1 from matching 12. A number not in the list gives -1, which clears
    // the selection, and OK then waits for a choice.
    numbers_.SetCurSel(numbers_.FindStringExact(-1, intToString(number)));
    return TRUE;
}

void KOBAR_NumberDlg::OnOK()
{
    const int selected = numbers_.GetCurSel();
    if (selected < 0)
        return;
    CString chosen;
    // The number is read from the row's text, not looked up by row index, so the result holds even
    // if the list box sorts its rows.
    numbers_.GetText(selected, chosen);
    number = textToInt(chosen);
    EndDialog(IDOK);
}
