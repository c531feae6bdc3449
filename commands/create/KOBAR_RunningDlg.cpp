#include "KOBAR_RunningDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"
#include "KOBAR_BondDlg.h"
#include "RunningDialogIds.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaufmeter.h"

#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kRunSettingsGroup, kRunOptionsGroup, kRunLengthText, kFactoryLengthText,
                                        kLapFromBond,      kAllowanceText,   kTotalText,     kEnteredByHand,
                                        kRemoveRunningMeter, IDOK,           IDCANCEL};
constexpr int kLapNotShorter = 15;
constexpr int kNoFactoryLength = 16;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_RunningDlg, CAcUiDialog)
    ON_EN_CHANGE(kRunLengthEdit, OnChangeLength)
    ON_EN_CHANGE(kLapEdit, OnChangeLap)
    ON_EN_CHANGE(kAllowanceEdit, OnChangeAllowance)
    ON_EN_CHANGE(kTotalEdit, OnChangeTotal)
    ON_CBN_SELCHANGE(kFactoryLengthList, OnSelectFactoryLength)
    ON_BN_CLICKED(kEnteredByHand, OnClickEnteredByHand)
    ON_BN_CLICKED(kRemoveRunningMeter, OnRemove)
    ON_BN_CLICKED(kLapFromBond, OnLapFromBond)
END_MESSAGE_MAP()

KOBAR_RunningDlg::KOBAR_RunningDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_RunningDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kRunLengthEdit, lengthEdit_);
    DDX_Control(dx, kLapEdit, lapEdit_);
    DDX_Control(dx, kAllowanceEdit, allowanceEdit_);
    DDX_Control(dx, kTotalEdit, totalEdit_);
    DDX_Control(dx, kFactoryLengthList, factoryLengths_);
    DDX_Control(dx, kEnteredByHand, enteredByHand_);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_RunningDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    busy_ = true;
    bool created = false;
    const std::optional<RunValues> loaded =
        loadRunValues(positionId, segment, service_.getIntData(L"standardLength"), created);
    if (loaded) {
        loaded_ = true;
        values_ = *loaded;
        for (int length : service_.getStandardLengths())
            factoryLengths_.AddString(intToString(length));
        factoryLengths_.SetCurSel(factoryLengths_.FindStringExact(-1, intToString(values_.factoryLength)));
        enteredByHand_.SetCheck(values_.enteredByHand == kLfmTypeAsEntered);
        enableEdits();
        setEdit(lengthEdit_, values_.length);
        setEdit(lapEdit_, values_.lap);
        setEdit(allowanceEdit_, values_.allowance);
        RunValues shown = values_;
        if (created) {
            shown.lap = service_.getAnchorageLength(service_.getStrData(L"dwgConcrete"), service_.getStrData(L"dwgSteel"),
                                                    values_.diameter, 1.0, 1.0) /
                        10;
            setEdit(lapEdit_, shown.lap);
        }
        showTotal(shown, nullptr);
    }
    busy_ = false;
    setDialogTexts(*this, service_, kRunningTexts, kTranslatedControls);
    return TRUE;
}

int KOBAR_RunningDlg::editValue(const CEdit& edit) const
{
    CString text;
    edit.GetWindowText(text);
    return textToInt(text);
}

void KOBAR_RunningDlg::setEdit(CEdit& edit, int value)
{
    const bool wasBusy = busy_;
    busy_ = true;
    edit.SetWindowText(intToString(value));
    busy_ = wasBusy;
}

void KOBAR_RunningDlg::enableEdits()
{
    const bool byHand = values_.enteredByHand == kLfmTypeAsEntered;
    lengthEdit_.EnableWindow(!byHand);
    allowanceEdit_.EnableWindow(!byHand);
    totalEdit_.EnableWindow(byHand);
}

void KOBAR_RunningDlg::store()
{
    storeRunValues(positionId, values_);
    if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead); position.openStatus() == Acad::eOk) {
        position->updateLfmLaenge();
        position->updateBezHeraus();
    }
    flushGraphics();
}

void KOBAR_RunningDlg::showTotal(const RunValues& changed, CEdit* edited)
{
    const bool byHand = changed.enteredByHand == kLfmTypeAsEntered;
    const bool unlimited = !byHand && changed.length > changed.factoryLength;
    if (unlimited && !canLapRunningMeter(changed.length * 10, static_cast<Adesk::UInt32>(changed.factoryLength) * 10,
                                         static_cast<Adesk::UInt32>(changed.lap) * 10, changed.enteredByHand)) {
        showCreateMessage(service_, changed.factoryLength <= 0 ? kNoFactoryLength : kLapNotShorter,
                          MB_OK | MB_ICONWARNING, this);
        if (edited != nullptr) {
            edited->SetSel(0, -1);
            edited->SetFocus();
        }
        return;
    }
    values_ = changed;
    busy_ = true;
    if (byHand) {
        setEdit(lengthEdit_, values_.length);
        setEdit(allowanceEdit_, values_.allowance);
        setEdit(totalEdit_, values_.length);
    } else {
        setEdit(totalEdit_, runningMeterLength(values_.length, static_cast<Adesk::UInt32>(values_.factoryLength),
                                               static_cast<Adesk::UInt32>(values_.lap),
                                               static_cast<Adesk::UInt32>(values_.allowance), 0));
    }
    busy_ = false;
    store();
}

void KOBAR_RunningDlg::OnChangeLength()
{
    if (busy_ || !loaded_)
        return;
    RunValues changed = values_;
    changed.length = editValue(lengthEdit_);
    showTotal(changed, &lengthEdit_);
}

void KOBAR_RunningDlg::OnChangeLap()
{
    if (busy_ || !loaded_)
        return;
    RunValues changed = values_;
    changed.lap = editValue(lapEdit_);
    showTotal(changed, &lapEdit_);
}

void KOBAR_RunningDlg::OnChangeAllowance()
{
    if (busy_ || !loaded_)
        return;
    RunValues changed = values_;
    changed.allowance = editValue(allowanceEdit_);
    showTotal(changed, &allowanceEdit_);
}

void KOBAR_RunningDlg::OnChangeTotal()
{
    if (busy_ || !loaded_)
        return;
    values_.length = editValue(totalEdit_);
    store();
}

void KOBAR_RunningDlg::OnSelectFactoryLength()
{
    if (busy_ || !loaded_)
        return;
    const int selected = factoryLengths_.GetCurSel();
    if (selected < 0)
        return;
    CString text;
    factoryLengths_.GetLBText(selected, text);
    RunValues changed = values_;
    changed.factoryLength = textToInt(text);
    showTotal(changed, nullptr);
}

void KOBAR_RunningDlg::OnClickEnteredByHand()
{
    if (!loaded_)
        return;
    RunValues changed = values_;
    if (enteredByHand_.GetCheck() != 0) {
        changed.allowance = 0;
        changed.enteredByHand = kLfmTypeAsEntered;
        changed.length = editValue(lengthEdit_);
    } else {
        changed.enteredByHand = 0;
    }
    values_.enteredByHand = changed.enteredByHand;
    enableEdits();
    showTotal(changed, nullptr);
}

void KOBAR_RunningDlg::OnRemove()
{
    removeRunningMeter(positionId);
    EndDialog(IDOK);
}

void KOBAR_RunningDlg::OnLapFromBond()
{
    if (const std::optional<Anchorage> anchorage = askAnchorage(service_, this, values_.diameter, true))
        lapEdit_.SetWindowText(intToString(anchorage->length / 10));
}
