#pragma once
// The block definitions of the drawing to choose from: every named block that is no layout, no
// external reference and not anonymous.
#include "mfc/CAcUiDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_BlockChangeDlg : public CAcUiDialog {
public:
    enum { IDD = 120 };

    KOBAR_BlockChangeDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The chosen block's name after OK; empty before.
    const CString& blockName() const { return blockName_; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_ArxService& service_;
    CListBox blocks_;
    CStatic logo_;
    CString blockName_;
};
