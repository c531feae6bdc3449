/*
 * Asks for a bar count and closes only on one within its limits. The caller sets pieces and
 * maximumPieces first; OnOK either stores the typed count in pieces or lets refuse put the limit
 * in the field, with pieces unchanged.
 */
#include "KOBAR_PiecesDlg.h"

#include "PlaceModuleResources.h"
#include "PlaceTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kPiecesTexts = 24;
constexpr UINT kTranslatedControls[] = {kPiecesGroup, kPiecesUnit, IDOK, IDCANCEL};
constexpr int kFewestPieces = 2;
constexpr int kTooFewMessage = 2;
constexpr int kTooManyMessage = 3;

} // namespace

KOBAR_PiecesDlg::KOBAR_PiecesDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_PiecesDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kPiecesEdit, piecesEdit_);
    DDX_Control(dx, kPlaceLogoControl, logo_);
}

BOOL KOBAR_PiecesDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kPlaceLogoBitmap));
    piecesEdit_.SetWindowText(intToString(pieces));
    piecesEdit_.SetSel(0, -1);
    piecesEdit_.SetFocus();
    setDialogTexts(*this, service_, kPiecesTexts, kTranslatedControls);
    // The edit field has been given the focus by hand, and FALSE keeps MFC from moving it.
    return FALSE;
}

// Takes the finished message because only the upper limit has a value to insert in its text.
void KOBAR_PiecesDlg::refuse(const CString& message, int shown)
{
    piecesEdit_.SetWindowText(intToString(shown));
    piecesEdit_.SetSel(0, -1);
    piecesEdit_.SetFocus();
    MessageBox(message, service_.getMessageTitle(), MB_OK | MB_ICONINFORMATION);
}

void KOBAR_PiecesDlg::OnOK()
{
    CString text;
    piecesEdit_.GetWindowText(text);
    const int typed = textToInt(text);
    // A count has to pass both tests, so the caller must give a maximumPieces of at least 2. With
    // a maximum of 10, typing 1 puts 2 in the field and typing 12 puts 10 there.
    if (typed < kFewestPieces)
        return refuse(service_.getMessageText(kPlaceTextGroup, kTooFewMessage), kFewestPieces);
    if (typed > maximumPieces)
        return refuse(withValue(service_.getMessageText(kPlaceTextGroup, kTooManyMessage), intToString(maximumPieces)),
                      maximumPieces);
    pieces = typed;
    EndDialog(IDOK);
}
