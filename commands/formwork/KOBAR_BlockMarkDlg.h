#pragma once
// One block mark, edited live: its text as it is typed, and lines added or taken away in the
// drawing. The caller takes the changes back when the dialog ends with Cancel.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"
#include "mfc/Resources.h"

class KOBAR_ArxService;

class KOBAR_BlockMarkDlg : public CAcUiDialog {
public:
    enum { IDD = 143 };

    KOBAR_BlockMarkDlg(KOBAR_ArxService& service, AcDbObjectId markId, CWnd* parent);

    static DialogTemplate resourceTemplate();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnText();
    afx_msg void OnAddLine();
    afx_msg void OnRemoveLine();

    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    AcDbObjectId markId_;
    CEdit text_;
    CStatic logo_;
};
