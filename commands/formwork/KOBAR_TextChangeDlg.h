#pragma once
// One line of text to change: a coordinate point's name, a coordinate list's title or a height
// point's label.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_TextChangeDlg : public CAcUiDialog {
public:
    enum { IDD = 119 };
    // What is changed; it picks the caption.
    enum Mode { kPointName = 0, kListText = 1, kHpointText = 2 };

    KOBAR_TextChangeDlg(KOBAR_ArxService& service, Mode mode, CWnd* parent);

    // The text shown; the edited one after OK.
    CString text;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_ArxService& service_;
    Mode mode_;
    CEdit textEdit_;
    CStatic logo_;
};
