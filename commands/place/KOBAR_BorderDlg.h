#pragma once
// The edge distribution's dialog: the cover, the end distances, which end bars are shown, the
// direction of the bars, the count, what is drawn and how long. A straight edge turns its end bars
// by their own angles; an arc edge has radial or parallel bars; a full circle has neither ends nor
// a direction to choose.
#include "KOBAR_BarRowDlg.h"

class QZTRAusRand;
class QZTRAusRandRadial;

class KOBAR_BorderDlg : public KOBAR_BarRowDlg {
public:
    enum { IDD = 110 };

    KOBAR_BorderDlg(KOBAR_ArxService& service, CWnd* parent);

protected:
    std::unique_ptr<BarRow> openRow(AcDb::OpenMode mode) const override;
    void showDistances(BarRow& row) override;
    void updateDirectionControls() override;

    bool takesTypedEndDistance() const override;
    void takeFirstEndDistance(BarRow& row, Adesk::UInt16 distance) override;

    afx_msg void OnChangeCover();
    afx_msg void OnLeaveFirstEnd();
    afx_msg void OnLeaveSecondEnd();
    afx_msg void OnNormal();
    afx_msg void OnCoverSpin(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    // Runs the change on the edge opened for write; the mode controls follow.
    void changeEdge(const std::function<void(QZTRAusRand&)>& change);
    // An end distance when its field is left: an arc with a main angle takes it only then, between
    // both its limits.
    void leaveEndDistance(bool first);
    void setParallelBars(QZTRAusRandRadial& arc);
};
