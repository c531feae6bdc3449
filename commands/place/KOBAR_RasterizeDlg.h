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
    void updateDirectionControls() override;
    void takeFirstEndDistance(BarRow& row, Adesk::UInt16 distance) override;

    afx_msg void OnNormal();

    DECLARE_MESSAGE_MAP()
};
