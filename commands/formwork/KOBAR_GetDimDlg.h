#pragma once
// The program dimension styles of the drawing to choose one for editing, or to make a new one.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include "db/AcDbObjectId.h"

class KOBAR_ArxService;
struct DialogTemplate;

class KOBAR_GetDimDlg : public CAcUiDialog {
public:
    enum { IDD = 111 };

    KOBAR_GetDimDlg(KOBAR_ArxService& service, CWnd* parent);

    static DialogTemplate resourceTemplate();

    BOOL OnInitDialog() override;
    // Enter presses the default button, which ends the dialog without a choice.
    void OnOK() override;

    // The chosen style after IDOK.
    AcDbObjectId chosenStyleId() const { return chosenId_; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnChange();
    afx_msg void OnNewStyle();
    afx_msg void OnExit();

    DECLARE_MESSAGE_MAP()

private:
    void fillStyles();
    // Selects the first entry that begins with the style's name, else the first entry.
    void selectStyle(AcDbObjectId styleId);

    KOBAR_ArxService& service_;
    CListBox styles_;
    CButton change_;
    CStatic logo_;
    AcDbObjectIdArray styleIds_;
    AcDbObjectId chosenId_;
};
