#pragma once
// The defaults of new coordinate points: their name (or the prefix of their numbers), the
// numbering and its next number, and their group. OK writes and saves the drawing settings.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_CoordPointDlg : public CAcUiDialog {
public:
    enum { IDD = 117 };

    KOBAR_CoordPointDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    // The start number is typed only while numbering is on.
    afx_msg void OnNumbering();

    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    CEdit name_;
    CButton numbering_;
    CEdit startNumber_;
    CEdit group_;
    CStatic logo_;
};
