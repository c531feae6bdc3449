#include "KOBAR_RasterizeDlg.h"

#include "QZTRAusRasterFrei.h"

#include "NumberText.h"

#include <algorithm>

namespace {

constexpr int kRasterizeTextSet = 25;
constexpr UINT kTranslatedControls[] = {kRowGroupPosition,
                                        kRowGroupMainDirection,
                                        kRowGroupDistances,
                                        kRowGroupFirstEnd,
                                        kRowGroupSecondEnd,
                                        kRowGroupLayout,
                                        kRowGroupDrawnBars,
                                        kRowGroupEdgeBarLength,
                                        kRowGroupSingleBarLength,
                                        kRowGroupBarLengths,
                                        kRasterNumberLabel,
                                        kRasterFirstEndLabel,
                                        kRasterSecondEndLabel,
                                        kRasterPiecesLabel,
                                        kRasterAtEndsLabel,
                                        kRasterBarsLabel,
                                        kRasterPlaceLabel,
                                        kRasterBuildLengthLabel,
                                        kRasterPlotLengthLabel,
                                        kRowNormal,
                                        kRowShowFirst,
                                        kRowShowLast,
                                        kRowShowSingle,
                                        kRowStaggered,
                                        kRowChangePosition,
                                        kRowChangeMainDirection,
                                        kRowChangeFirstDirection,
                                        kRowChangeSecondDirection,
                                        kRowBySpacing,
                                        kRowByCount,
                                        kRowEdgeBarsFromPosition,
                                        kRowEdgeBarsBuildLength,
                                        kRowEdgeBarsPlotLength,
                                        kRowSingleBarFromPosition,
                                        kRowSingleBarBuildLength,
                                        kRowSingleBarPlotLength,
                                        IDOK,
                                        IDCANCEL};

// An end distance is never negative, also where the grid leaves no room for one.
Adesk::UInt16 atMost(int distance, int maximum)
{
    return static_cast<Adesk::UInt16>(std::max(0, std::min(distance, maximum)));
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_RasterizeDlg, KOBAR_BarRowDlg)
ON_EN_CHANGE(kRowFirstEndEdit, OnChangeFirstEnd)
ON_EN_CHANGE(kRowSecondEndEdit, OnChangeSecondEnd)
ON_BN_CLICKED(kRowNormal, OnNormal)
ON_NOTIFY(UDN_DELTAPOS, kRasterFirstEndSpin, OnFirstEndSpin)
ON_NOTIFY(UDN_DELTAPOS, kRasterSecondEndSpin, OnSecondEndSpin)
END_MESSAGE_MAP()

KOBAR_RasterizeDlg::KOBAR_RasterizeDlg(KOBAR_ArxService& service, CWnd* parent)
    : KOBAR_BarRowDlg(IDD, kRasterizeTextSet, kTranslatedControls, service, parent)
{
}

std::unique_ptr<BarRow> KOBAR_RasterizeDlg::openRow(AcDb::OpenMode mode) const
{
    return openBarRow<QZTRAusRasterFrei>(distributionId, mode);
}

void KOBAR_RasterizeDlg::showDistances(BarRow& row)
{
    SetDlgItemText(kRowFirstEndEdit, intToString(row.sideDis1()));
    SetDlgItemText(kRowSecondEndEdit, intToString(row.sideDis2()));
}

void KOBAR_RasterizeDlg::updateDirectionControls()
{
    AcDbObjectPointer<QZTRAusRasterFrei> grid(distributionId, AcDb::kForRead);
    if (grid.openStatus() != Acad::eOk)
        return;
    busy_ = true;
    const bool square = grid->startAngle() == 0.0 && grid->endAngle() == 0.0;
    check(kRowNormal, square);
    enable(kRowNormal, !square);
    busy_ = false;
}

// The second end takes the first end's distance as it is typed, whether or not the grid has room
// for it there; typing the second end then clamps it.
void KOBAR_RasterizeDlg::OnChangeFirstEnd()
{
    if (busy_)
        return;
    const int typed = editValue(kRowFirstEndEdit);
    changeRow([&](BarRow& row) {
        const Adesk::UInt16 distance = atMost(typed, row.distribution().getMaxSideDis1());
        if (distance != typed)
            showValue(kRowFirstEndEdit, distance);
        row.setSideDis1(distance);
        row.setSideDis2(distance);
        showValue(kRowSecondEndEdit, distance);
    });
    updateModeControls();
}

void KOBAR_RasterizeDlg::OnChangeSecondEnd()
{
    if (busy_)
        return;
    const int typed = editValue(kRowSecondEndEdit);
    changeRow([&](BarRow& row) {
        const Adesk::UInt16 distance = atMost(typed, row.distribution().getMaxSideDis2());
        if (distance != typed)
            showValue(kRowSecondEndEdit, distance);
        row.setSideDis2(distance);
    });
    updateModeControls();
}

void KOBAR_RasterizeDlg::OnNormal()
{
    changeRow([](BarRow& row) {
        auto& grid = static_cast<QZTRAusRasterFrei&>(row.distribution());
        grid.setStartAngle(0.0);
        grid.setEndAngle(0.0);
    });
    updateDirectionControls();
}

void KOBAR_RasterizeDlg::OnFirstEndSpin(NMHDR* header, LRESULT* result)
{
    stepEdit(kRowFirstEndEdit, header, result, true);
}

void KOBAR_RasterizeDlg::OnSecondEndSpin(NMHDR* header, LRESULT* result)
{
    stepEdit(kRowSecondEndEdit, header, result, true);
}
