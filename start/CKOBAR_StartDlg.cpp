/*
 * Shows the splash screen and closes it by a timer. OnInitDialog starts the timer and fills the
 * picture and texts once, so cadName, mainVersion and subVersion must be set before DoModal.
 * OnTimer counts the ticks and ends the dialog through OnOK.
 */
#include "CKOBAR_StartDlg.h"

#include "StartResources.h"

#include "KOBAR_TranslationDB.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kSplashTexts = 2;
constexpr UINT_PTR kSplashTimer = 1;
constexpr UINT kTickMilliseconds = 1000;
// Four ticks of 1000 ms keep the splash up for about four seconds.
constexpr int kTicksShown = 4;
constexpr int kEnglish = 1;

} // namespace

CKOBAR_StartDlg::CKOBAR_StartDlg(KOBAR_TranslationDB& texts) : CDialog(IDD), texts_(texts) {}

void CKOBAR_StartDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kSplashPicture, picture_);
}

BOOL CKOBAR_StartDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SetTimer(kSplashTimer, kTickMilliseconds, nullptr);
    ticks_ = 0;
    // Index 1 gets the English picture, and any other index the general one.
    picture_.SetBitmap(
        findBitmapResource(texts_.applLanguageIndex() == kEnglish ? kSplashBitmapEnglish : kSplashBitmap));
    // Without the texts the elements read empty: the host's name and the version still show.
    texts_.loadDialogData(kSplashTexts);
    SetDlgItemText(kSplashHostText, cadName + L" " + texts_.getDialogElement(0) + L" ...");
    SetDlgItemText(kSplashNoticeText, L"Kobar 2012: reinforcement detailing");
    // Main version 5 and subversion 2 read as 5.2 after the word from the texts.
    SetDlgItemText(kSplashVersionText, texts_.getDialogElement(1) + L" " + mainVersion + L"." + subVersion);
    texts_.clearDialogData();
    return TRUE;
}

void CKOBAR_StartDlg::OnTimer(UINT_PTR)
{
    if (++ticks_ == kTicksShown)
        OnOK();
}
