#pragma once
// Moving values between a dialog's members and its controls (DoDataExchange): with
// m_bSaveAndValidate FALSE the members fill the controls, with TRUE the controls' texts are read
// back and checked. A text that is no valid value tells the user (a warning message box), puts the
// focus on the control and fails the exchange, so that UpdateData answers FALSE and the dialog
// stays open.
#include "mfc/CString.h"
#include "mfc/CWnd.h"

class CDataExchange {
public:
    // Thrown by Fail and caught by UpdateData.
    struct Failure {};

    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control that the following DDV_ checks refer to.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    [[noreturn]] void Fail();
    HWND lastControl() const { return lastControl_; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND lastControl_ = nullptr;
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
// Written with up to 15 significant digits; read in the C notation (decimal point).
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// id is the first radio button of a group; value is the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// Loading selects the first item that starts with the text (or puts the text into the edit field
// of a drop-down); saving reads the shown text.
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
