#pragma once
// One leader text, edited live: every change goes into the object at once. The caller takes the
// changes back when the dialog ends with Cancel.
#include "CColorStaticST.h"

#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include <functional>

class KOBAR_ArxService;
class QZTRLtext;

class KOBAR_LtextDlg : public CAcUiDialog {
public:
    enum { IDD = 123 };

    KOBAR_LtextDlg(KOBAR_ArxService& service, AcDbObjectId ltextId, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnStyle();
    afx_msg void OnLayer();
    afx_msg void OnHeight();
    afx_msg void OnText();
    afx_msg void OnTextColor();
    afx_msg void OnLeadColor();
    afx_msg void OnMode(UINT id);
    afx_msg void OnDirection(UINT id);
    afx_msg void OnSpecialCharacter(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    void fillControls();
    void showColors();
    // Opens the leader text for write, changes it and shows the change; nothing when it does not open.
    void change(const std::function<void(QZTRLtext&)>& apply);
    void chooseColor(bool leader);

    KOBAR_ArxService& service_;
    AcDbObjectId ltextId_;
    int layerColor_ = 7;
    CComboBox styles_;
    CComboBox layers_;
    CEdit height_;
    CEdit text_;
    CColorStaticST textSwatch_;
    CColorStaticST leadSwatch_;
    CListBox textColorName_;
    CListBox leadColorName_;
    CStatic logo_;
};

// The dialog over the host's window with the module's resources; true on OK.
bool runLtextDlg(KOBAR_ArxService& service, AcDbObjectId ltextId);
