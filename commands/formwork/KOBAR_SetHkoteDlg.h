#pragma once
// The defaults of new height marks. Every control writes its setting into the drawing settings in
// memory at once; OK stores them in the drawing, and the caller reloads them on Cancel.
#include "CColorStaticST.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_SetHkoteDlg : public CAcUiDialog {
public:
    enum { IDD = 113 };

    KOBAR_SetHkoteDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnType();
    afx_msg void OnFill();
    afx_msg void OnLayer();
    afx_msg void OnStyle();
    afx_msg void OnArrowHeight();
    afx_msg void OnTextHeight();
    afx_msg void OnArrowColor();
    afx_msg void OnTextColor();
    afx_msg void OnProperty(UINT id);
    afx_msg void OnUnit(UINT id);
    afx_msg void OnDecimals();

    DECLARE_MESSAGE_MAP()

private:
    void showTypePicture();
    void showColors();
    // Takes a valid height from the edit into the key; tells the user of an invalid one.
    void takeHeight(CEdit& edit, const wchar_t* key, int invalidMessage);
    void showSetting(CEdit& edit, const wchar_t* key);
    void chooseColor(const wchar_t* key);

    KOBAR_ArxService& service_;
    int layerColor_ = 7;
    CButton type_;
    CComboBox layers_;
    CComboBox styles_;
    CComboBox decimals_;
    CEdit arrowHeight_;
    CEdit textHeight_;
    CColorStaticST arrowSwatch_;
    CColorStaticST textSwatch_;
    CListBox arrowColorName_;
    CListBox textColorName_;
    CStatic logo_;
};
