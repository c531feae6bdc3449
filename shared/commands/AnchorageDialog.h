#pragma once
// The anchorage-length dialogs of the creation and the information modules: the five reference
// lists with the length of their selection (AnchorageChoice), under the module's logo and texts.
// Every combo box of such a dialog is one of the lists. What OK does with the length is the
// module's.
#include "AnchorageChoice.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

#include <span>

class KOBAR_ArxService;

// The module's controls, bitmap and texts of the dialog.
struct AnchorageDialogLayout {
    UINT concreteList;
    UINT steelList;
    UINT bondList;
    UINT diameterList;
    UINT multiplierList;
    UINT resultEdit;
    UINT logoControl;
    UINT logoBitmap;
    // The text set gives the caption, then the controls' texts in the order given.
    int textSet;
    std::span<const UINT> translatedControls;
};

class AnchorageDialog : public CAcUiDialog {
protected:
    AnchorageDialog(UINT templateId, const AnchorageDialogLayout& layout, KOBAR_ArxService& service, CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;
    // Centred, with the logo, the lists selected as the drawing's settings say (diameter 0: the
    // drawing's diameter), the length shown and the texts translated.
    void showChoice(int diameter);

    afx_msg void OnListChanged(UINT id);

    DECLARE_MESSAGE_MAP()

    KOBAR_ArxService& service_;
    CComboBox diameters_;
    CEdit resultEdit_;
    AnchorageChoice anchorage_;

private:
    AnchorageDialogLayout layout_;
    CComboBox concretes_;
    CComboBox steels_;
    CComboBox bonds_;
    CComboBox multipliers_;
    CStatic logo_;
};
