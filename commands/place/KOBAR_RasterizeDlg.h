#pragma once
// The free grid distribution's dialog: the edge dialog without a cover, on a straight grid line
// whose end bars may be turned by their own angles.
#include "KOBAR_BarRowDlg.h"

class KOBAR_RasterizeDlg : public KOBAR_BarRowDlg {
public:
    enum { IDD = 117 };

    KOBAR_RasterizeDlg(KOBAR_ArxService& service, CWnd* parent);

protected:
    std::unique_ptr<BarRow> openRow(AcDb::OpenMode mode) const override;
    void showDistances(BarRow& row) override;
    void updateDirectionControls() override;

    afx_msg void OnChangeFirstEnd();
    afx_msg void OnChangeSecondEnd();
    afx_msg void OnNormal();
    afx_msg void OnFirstEndSpin(NMHDR* header, LRESULT* result);
    afx_msg void OnSecondEndSpin(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};
