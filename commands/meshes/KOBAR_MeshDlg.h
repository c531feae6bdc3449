#pragma once
// Chooses a welded mesh from the catalogue: the norm, the mesh group and type, the sheet size and
// the pieces. OK stores the choice as the drawing's last choice and saves the settings; the command
// that shows the dialog makes or changes the meshes from it.
#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;
struct MeshChoice;

class KOBAR_MeshDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };

    // editMode: the caption of RFMESHEDIT, else that of RFMESHNEW.
    KOBAR_MeshDlg(KOBAR_ArxService& service, MeshChoice& choice, bool editMode, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelectNorm();
    afx_msg void OnSelectGroup();
    afx_msg void OnSelectType();
    afx_msg void OnSelectWidth();
    afx_msg void OnSelectLength();
    afx_msg void OnChangePieces();

    DECLARE_MESSAGE_MAP()

private:
    // Every list, the weight and the pieces as the choice holds them.
    void fillControls();

    KOBAR_ArxService& service_;
    MeshChoice& choice_;
    bool editMode_;
    // Set while the dialog fills its own controls: those changes are not the user's.
    bool busy_ = false;
    CComboBox norms_;
    CListBox groups_;
    CListBox types_;
    CComboBox widths_;
    CComboBox lengths_;
    CEdit weight_;
    CEdit pieces_;
    CStatic logo_;
};
