/*
 * Fits the shared bar row dialog to a QZTRAusRasterFrei grid. openRow gives the base class its
 * access to the grid, while the overrides and OnNormal handle the end distances and end angles.
 */
#include "KOBAR_RasterizeDlg.h"

#include "QZTRAusRasterFrei.h"

namespace {

constexpr int kRasterizeTextSet = 25;
constexpr UINT kRasterLabels[] = {kRasterNumberLabel,   kRasterFirstEndLabel,    kRasterSecondEndLabel,
                                   kRasterPiecesLabel,   kRasterAtEndsLabel,      kRasterBarsLabel,
                                   kRasterPlaceLabel,    kRasterBuildLengthLabel, kRasterPlotLengthLabel};

} // namespace

// KOBAR_BarRowDlg must stay named as the base map, so that messages not listed here reach its
// handlers.
BEGIN_MESSAGE_MAP(KOBAR_RasterizeDlg, KOBAR_BarRowDlg)
ON_BN_CLICKED(kRowNormal, OnNormal)
ON_NOTIFY(UDN_DELTAPOS, kRasterFirstEndSpin, OnFirstEndSpin)
ON_NOTIFY(UDN_DELTAPOS, kRasterSecondEndSpin, OnSecondEndSpin)
END_MESSAGE_MAP()

KOBAR_RasterizeDlg::KOBAR_RasterizeDlg(KOBAR_ArxService& service, CWnd* parent)
    : KOBAR_BarRowDlg(IDD, kRasterizeTextSet, kRasterLabels, service, parent)
{
}

std::unique_ptr<BarRow> KOBAR_RasterizeDlg::openRow(AcDb::OpenMode mode) const
{
    return openBarRow<QZTRAusRasterFrei>(distributionId, mode);
}

void KOBAR_RasterizeDlg::updateDirectionControls()
{
    AcDbObjectPointer<QZTRAusRasterFrei> grid(distributionId, AcDb::kForRead);
    if (grid.openStatus() != Acad::eOk)
        return;
    // The end bars count as square only when both angles are exactly 0.
    showSquareEndBars(grid->startAngle() == 0.0 && grid->endAngle() == 0.0);
}

// The second end takes the first end's distance as it is typed, whether or not the grid has room
// for it there; typing the second end then clamps it.
void KOBAR_RasterizeDlg::takeFirstEndDistance(BarRow& row, Adesk::UInt16 distance)
{
    row.setSideDis1(distance);
    row.setSideDis2(distance);
    showValue(kRowSecondEndEdit, distance);
}

void KOBAR_RasterizeDlg::OnNormal()
{
    changeRow([](BarRow& row) {
        // The cast relies on openRow, which opens the row as a QZTRAusRasterFrei.
        auto& grid = static_cast<QZTRAusRasterFrei&>(row.distribution());
        grid.setStartAngle(0.0);
        grid.setEndAngle(0.0);
    });
    // Reads the angles back from the grid, so it has to follow the change.
    updateDirectionControls();
}
