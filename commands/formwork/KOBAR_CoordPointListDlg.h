#pragma once
// The coordinate list to place: the group of its points, their coordinate system, cartesian or
// geodetic headers and the Z column. OK writes and saves the drawing settings.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include <vector>

class KOBAR_ArxService;

class KOBAR_CoordPointListDlg : public CAcUiDialog {
public:
    enum { IDD = 118 };

    // The groups offered, as the drawing's points have them; at least one.
    KOBAR_CoordPointListDlg(KOBAR_ArxService& service, std::vector<int> groups, CWnd* parent);

    BOOL OnInitDialog() override;
    // Without a chosen group OK does nothing.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_ArxService& service_;
    std::vector<int> groups_;
    CListBox groupList_;
    CButton zColumn_;
    CStatic logo_;
};
