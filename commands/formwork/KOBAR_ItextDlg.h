#pragma once
// The inscription settings and text. Every change goes into the drawing settings at once; OK keeps
// the text and saves them, the caller reloads them after Cancel.
#include "CColorStaticST.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_ItextDlg : public CAcUiDialog {
public:
    enum { IDD = 115 };

    KOBAR_ItextDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnAlign(UINT id);
    afx_msg void OnLineFactor();
    afx_msg void OnStyle();
    afx_msg void OnLayer();
    afx_msg void OnLineHeight();
    afx_msg void OnTextHeight();
    afx_msg void OnColor();
    afx_msg void OnSpecialCharacter(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    void showColor();
    void showLineFactor();
    // The line height from the text height and the factor; nothing without a factor.
    void applyLineFactor();

    KOBAR_ArxService& service_;
    int layerColor_ = 7;
    CEdit text_;
    CEdit textHeight_;
    CEdit lineHeight_;
    CComboBox lineFactor_;
    CComboBox styles_;
    CComboBox layers_;
    CColorStaticST swatch_;
    CListBox colorName_;
    CStatic logo_;
};

// The dialog over the host's window with the module's resources; true on OK.
bool runItextDlg(KOBAR_ArxService& service);
