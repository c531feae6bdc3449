#pragma once
// A straight bar as a running metre: the length to reinforce, the factory length of the bars, the
// lap and an allowance give the length to order, or that total is typed by hand. Every change is
// stored in the position's running-metre record at once.
#include "RunValues.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

class KOBAR_RunningDlg : public CAcUiDialog {
public:
    enum { IDD = 113 };

    KOBAR_RunningDlg(KOBAR_ArxService& service, CWnd* parent);

    AcDbObjectId positionId;
    int segment = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnChangeLength();
    afx_msg void OnChangeLap();
    afx_msg void OnChangeAllowance();
    afx_msg void OnChangeTotal();
    afx_msg void OnSelectFactoryLength();
    afx_msg void OnClickEnteredByHand();
    afx_msg void OnRemove();
    afx_msg void OnLapFromBond();

    DECLARE_MESSAGE_MAP()

private:
    // Stores the values and shows the total they give; values that give no total (a lap not
    // shorter than the factory length, no factory length) are refused and the last good ones stay.
    void showTotal(const RunValues& changed, CEdit* edited);
    void enableEdits();
    void store();
    int editValue(const CEdit& edit) const;
    void setEdit(CEdit& edit, int value);

    KOBAR_ArxService& service_;
    RunValues values_;
    bool loaded_ = false;
    bool busy_ = false;
    CEdit lengthEdit_;
    CEdit lapEdit_;
    CEdit allowanceEdit_;
    CEdit totalEdit_;
    CComboBox factoryLengths_;
    CButton enteredByHand_;
    CStatic logo_;
};
