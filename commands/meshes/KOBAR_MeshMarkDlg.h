#pragma once
// Edits a mesh marker: the mesh it marks, and its leader lines, one added or removed at a time.
// Every action writes into the marker at once; the command takes them back when the dialog is not
// left with OK.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_MeshMarkDlg : public CAcUiDialog {
public:
    enum { IDD = 111 };

    KOBAR_MeshMarkDlg(KOBAR_ArxService& service, AcDbObjectId markId, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnChangeMesh();
    afx_msg void OnAddLine();
    afx_msg void OnRemoveLine();

    DECLARE_MESSAGE_MAP()

private:
    // The dialog steps aside while the action asks in the drawing; the changed marker shows at once.
    void runInDrawing(void (*action)(KOBAR_ArxService&, AcDbObjectId));

    KOBAR_ArxService& service_;
    AcDbObjectId markId_;
    CStatic logo_;
};
