#pragma once
// The page set-up of a layout: the plot configuration and the plot style table for the sheet's
// paper. Either can be stored as the default that the dialog offers for layouts set up otherwise.
#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

class KOBAR_LayoutConfigDlg : public CAcUiDialog {
public:
    enum { IDD = 108 };

    KOBAR_LayoutConfigDlg(KOBAR_ArxService& service, CWnd* parent);

    // Shown: the paper and its size.
    CString paperName;
    CString sizeText;
    // The layout's on entry, the chosen ones after OK; an empty style table is none.
    CString plotConfig;
    CString plotStyle;
    // The host's plot style tables.
    AcArray<CString> styleTables;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void onDefaultConfig();
    afx_msg void onDefaultStyle();
    DECLARE_MESSAGE_MAP()

private:
    void fillLists();
    CString chosenConfig() const;
    // Empty for the none entry.
    CString chosenStyle() const;

    KOBAR_ArxService& service_;
    CComboBox configs_;
    CComboBox styles_;
    CStatic logo_;
};
