#pragma once
// A new program dimension style: its name and the style it starts from, a style of the drawing or
// the template's.
#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

#include "db/AcDbObjectId.h"

class KOBAR_ArxService;
struct DialogTemplate;

class KOBAR_NewDimDlg : public CAcUiDialog {
public:
    enum { IDD = 112 };

    KOBAR_NewDimDlg(KOBAR_ArxService& service, CWnd* parent);

    static DialogTemplate resourceTemplate();

    BOOL OnInitDialog() override;
    // Makes the style; a refused name or base keeps the dialog open for another.
    void OnOK() override;

    // The style made, after IDOK.
    AcDbObjectId createdStyleId() const { return createdId_; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void refuse(int message, UINT icon);

    KOBAR_ArxService& service_;
    CEdit name_;
    CComboBox bases_;
    CStatic logo_;
    AcDbObjectId createdId_;
};
