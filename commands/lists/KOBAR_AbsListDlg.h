#pragma once
// The project data of the BVBS export (project name, drawing number and index) and the bar list
// whose number range is exported. Its texts are always those of its template.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_AbsListDlg : public CAcUiDialog {
public:
    enum { IDD = 114 };

    KOBAR_AbsListDlg(KOBAR_ArxService& service, CWnd* parent);

    // The bar list picked with "Liste auswählen"; null when none was.
    AcDbObjectId barListId;

    BOOL OnInitDialog() override;
    // Stores the project data in the drawing's settings and saves them.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelectList();

    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    CStatic logo_;
};
