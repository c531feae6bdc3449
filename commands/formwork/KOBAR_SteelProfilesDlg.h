#pragma once
// The steel profile being chosen: family and profile from the catalogue, section or view with the
// member's length, axes, and the layer and colour of visible edges, hidden edges and axes. Every
// change is drawn into the scratch block at once and shown in the preview with the profile's
// figures; the command places it on OK.
#include "CColorStaticST.h"
#include "GsPreviewCtrl.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include <array>
#include <memory>

class KOBAR_ArxService;
class QZTR_Beam;
struct DialogTemplate;

class KOBAR_SteelProfilesDlg : public CAcUiDialog {
public:
    enum { IDD = 122 };

    KOBAR_SteelProfilesDlg(KOBAR_ArxService& service, QZTR_Beam& beam, CWnd* parent);

    static DialogTemplate resourceTemplate();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void onFamilyChanged();
    afx_msg void onProfileChanged();
    afx_msg void onView(UINT id);
    afx_msg void onShowAxes();
    afx_msg void onLayerChanged(UINT id);
    afx_msg void onColor(UINT id);
    afx_msg void onLengthKillFocus();
    void OnDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    void fillLayerLists();
    void fillProfileList();
    void showProfileData();
    void refreshPreview();
    // Draws the profile anew and shows it.
    void redraw();
    void showEdgeColor(int edge);

    KOBAR_ArxService& service_;
    QZTR_Beam& beam_;
    CComboBox families_;
    CListBox profiles_;
    CEdit length_;
    CButton axes_;
    std::array<CComboBox, 3> layers_;
    std::array<CListBox, 3> colorNames_;
    std::array<CColorStaticST, 3> swatches_;
    CStatic logo_;
    std::unique_ptr<GsPreviewCtrl> preview_;
};
