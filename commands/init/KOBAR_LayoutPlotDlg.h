#pragma once
// The batch plot's choice: the layouts set up for one of the application's plot configurations,
// the configuration to plot with, the file-name prefix and whether the files go into the
// drawing's plot subfolder.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

class KOBAR_LayoutPlotDlg : public CAcUiDialog {
public:
    enum { IDD = 107 };

    KOBAR_LayoutPlotDlg(KOBAR_ArxService& service, CWnd* parent);

    // In: the drawing's folder; after OK: the output folder.
    CString drawingFolder;
    CString drawingName;
    // In: the prefix offered; after OK: the one typed.
    CString prefix;
    // The host's plot devices and plot style tables.
    AcArray<CString> plotDevices;
    AcArray<CString> styleTables;
    // After OK.
    CString plotConfig;
    AcArray<CString> chosenLayouts;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void onSelectAll();
    afx_msg void onSelectNone();
    afx_msg void onWithoutSubfolder();
    DECLARE_MESSAGE_MAP()

private:
    void fillLayoutLists();
    void fillConfigList();
    CString outputFolder() const;
    void showOutputFolder();

    KOBAR_ArxService& service_;
    CListBox plottable_;
    CListBox unplottable_;
    CComboBox configs_;
    CEdit prefixEdit_;
    CButton withoutSubfolder_;
    CStatic logo_;
};
