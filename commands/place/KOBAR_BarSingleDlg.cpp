/*
 * Edits one line distribution live through a list of positions, an offset edit and a length edit.
 * Opening the dialog fills the three from the distribution; from then on a handler writes its
 * value under a short open for write, lets the distribution close and has it redrawn. The filling
 * code and the two edit handlers share busy_, which keeps text set by the dialog from being
 * written back.
 */
#include "KOBAR_BarSingleDlg.h"

#include "PlaceModuleResources.h"
#include "PlacingRoutines.h"
#include "PositionNumberList.h"

#include "CommandTexts.h"
#include "KOBAR_SteelBars.h"
#include "NumberText.h"
#include "QZTRAusLinie.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>

namespace {

constexpr int kBarSingleTexts = 21;
constexpr UINT kTranslatedControls[] = {kBarSingleNumberGroup, kBarSingleOffsetGroup, kBarSingleLengthGroup, IDOK,
                                        IDCANCEL};
constexpr int kShortestLength = 1;
constexpr int kLongestLength = 1000;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_BarSingleDlg, CAcUiDialog)
    ON_LBN_SELCHANGE(kBarSingleNumberList, OnSelectNumber)
    ON_EN_CHANGE(kBarSingleOffsetEdit, OnChangeOffset)
    ON_EN_CHANGE(kBarSingleLengthEdit, OnChangeLength)
END_MESSAGE_MAP()

KOBAR_BarSingleDlg::KOBAR_BarSingleDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks,
                                       AcDbObjectId distributionId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), barMarks_(barMarks), distributionId_(distributionId)
{
}

void KOBAR_BarSingleDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kBarSingleNumberList, numbers_);
    DDX_Control(dx, kBarSingleOffsetEdit, offsetEdit_);
    DDX_Control(dx, kBarSingleLengthEdit, lengthEdit_);
    DDX_Control(dx, kPlaceLogoControl, logo_);
}

BOOL KOBAR_BarSingleDlg::OnInitDialog()
{
    // The base call runs the data exchange that attaches the control members, so logo_, numbers_
    // and both edits can be used only after it.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kPlaceLogoBitmap));
    // SetWindowText makes an edit send its change message at once; without the flag the handlers
    // would open the distribution for write while it is still open for read here.
    busy_ = true;
    if (AcDbObjectPointer<QZTRAusLinie> distribution(distributionId_, AcDb::kForRead);
        distribution.openStatus() == Acad::eOk) {
        number = distribution->getNumber();
        fillPositionNumbers(numbers_, barMarks_, number);
        offsetEdit_.SetWindowText(intToString(distribution->mainDis()));
        lengthEdit_.SetWindowText(intToString(distribution->length()));
    }
    busy_ = false;
    setDialogTexts(*this, service_, kBarSingleTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_BarSingleDlg::OnSelectNumber()
{
    const int selected = selectedPositionNumber(numbers_);
    // 0 stands for no usable selection; the distribution and number then stay as they are.
    if (selected == 0)
        return;
    number = selected;
    changeDistributionPosition(distributionId_, barMarks_.getIdOfNumber(number));
    refreshDistribution(distributionId_);
}

void KOBAR_BarSingleDlg::OnChangeOffset()
{
    if (busy_)
        return;
    CString text;
    offsetEdit_.GetWindowText(text);
    {
        // The inner block closes the distribution before refreshDistribution is given its id.
        AcDbObjectPointer<QZTRAusLinie> distribution(distributionId_, AcDb::kForWrite);
        if (distribution.openStatus() != Acad::eOk)
            return;
        distribution->setMainDis(static_cast<Adesk::UInt16>(textToInt(text)));
    }
    refreshDistribution(distributionId_);
}

void KOBAR_BarSingleDlg::OnChangeLength()
{
    if (busy_)
        return;
    CString text;
    lengthEdit_.GetWindowText(text);
    const int typed = textToInt(text);
    const int length = std::clamp(typed, kShortestLength, kLongestLength);
    // An entry out of range is replaced in the field too: 0 becomes 1 and 1500 becomes 1000.
    // Setting the text calls this handler again, and busy_ ends that inner call, so the length is
    // written once.
    if (length != typed) {
        busy_ = true;
        lengthEdit_.SetWindowText(intToString(length));
        busy_ = false;
    }
    {
        AcDbObjectPointer<QZTRAusLinie> distribution(distributionId_, AcDb::kForWrite);
        if (distribution.openStatus() != Acad::eOk)
            return;
        distribution->setLength(static_cast<Adesk::UInt16>(length));
    }
    refreshDistribution(distributionId_);
}
