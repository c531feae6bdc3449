#pragma once
// The settings of one program dimension style. Every control writes its value into the record at
// once; the dialog never touches the drawing: the caller writes the record into the style on OK
// and throws it away on Cancel.
#include "CColorStaticST.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include <cstdint>

class KOBAR_ArxService;
class KOBAR_DimStyleData;
struct DialogTemplate;

class KOBAR_SetDimDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };

    KOBAR_SetDimDlg(KOBAR_ArxService& service, KOBAR_DimStyleData& data, CWnd* parent);

    static DialogTemplate resourceTemplate();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnLayer();
    afx_msg void OnTextStyle();
    afx_msg void OnColor(UINT id);
    afx_msg void OnLeaveNumber(UINT id);
    afx_msg void OnCheck(UINT id);
    afx_msg void OnUnit(UINT id);
    afx_msg void OnZeroForm();
    afx_msg void OnPrecision();
    afx_msg void OnArrowType();

    DECLARE_MESSAGE_MAP()

private:
    void showColors();
    void fillZeroForms();
    void updateArrowControls();
    void enable(UINT control, bool enabled);

    KOBAR_ArxService& service_;
    KOBAR_DimStyleData& data_;
    int layerColor_ = 7;
    CComboBox layers_;
    CComboBox textStyles_;
    CComboBox zeroForms_;
    CComboBox precisions_;
    CComboBox arrowTypes_;
    CColorStaticST swatches_[4];
    CListBox colorNames_[4];
    CEdit numbers_[6];
    CStatic logo_;
};
