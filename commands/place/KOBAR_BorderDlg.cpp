/*
 * Adds to the shared row dialog what an edge needs: the cover, the limits that depend on it and
 * the choice of parallel bars. Changes pass through changeEdge, which runs them on the edge opened
 * for write by changeRow and then updates the mode controls. Inside such a change the cover is set
 * before the end distances, because their limits are asked of the edge in its new state. Values
 * corrected on the way are shown again under the busy flag, so that the edit handlers do not
 * answer them.
 */
#include "KOBAR_BorderDlg.h"

#include "PlaceTexts.h"

#include "QZTRAusRandLinear.h"
#include "QZTRAusRandRadial.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kBorderTextSet = 22;
constexpr UINT kBorderLabels[] = {kBorderNumberLabel,      kBorderCoverLabel,     kBorderFirstEndLabel,
                                   kBorderSecondEndLabel,   kBorderPiecesLabel,    kBorderAtEndsLabel,
                                   kBorderBarsLabel,        kBorderPlaceLabel,     kBorderBuildLengthLabel,
                                   kBorderPlotLengthLabel};

constexpr int kParallelBarsOnWideArc = 7;

// getBorderType: radial bars on an arc, parallel bars, parallel bars turned by a main angle.
constexpr int kParallelBars = 2;
constexpr int kTurnedParallelBars = 3;

// The limits are applied one after the other, so the maximum wins should the edge report a minimum
// above it. With limits 20 and 40, a cover of 50 becomes 40 and one of 5 becomes 20. The last
// clamp makes the callers' cast to Int16 lossless.
int clampedCover(int cover, const QZTRAusRand& edge)
{
    cover = std::max(cover, edge.getMinMainDis());
    cover = std::min(cover, edge.getMaxMainDis());
    return std::clamp(cover, int(std::numeric_limits<Adesk::Int16>::min()),
                      int(std::numeric_limits<Adesk::Int16>::max()));
}

// An end distance is never negative, also where the edge leaves no room for one.
int atMost(int distance, int maximum)
{
    // 80 with a maximum of 60 gives 60; 80 with a maximum of -10 gives 0.
    return std::max(0, std::min(distance, maximum));
}

} // namespace

// The two end distance spins have ids of this dialog but use the handlers of the base class.
BEGIN_MESSAGE_MAP(KOBAR_BorderDlg, KOBAR_BarRowDlg)
ON_EN_CHANGE(kRowCoverEdit, OnChangeCover)
ON_EN_KILLFOCUS(kRowFirstEndEdit, OnLeaveFirstEnd)
ON_EN_KILLFOCUS(kRowSecondEndEdit, OnLeaveSecondEnd)
ON_BN_CLICKED(kRowNormal, OnNormal)
ON_NOTIFY(UDN_DELTAPOS, kBorderCoverSpin, OnCoverSpin)
ON_NOTIFY(UDN_DELTAPOS, kBorderFirstEndSpin, OnFirstEndSpin)
ON_NOTIFY(UDN_DELTAPOS, kBorderSecondEndSpin, OnSecondEndSpin)
END_MESSAGE_MAP()

KOBAR_BorderDlg::KOBAR_BorderDlg(KOBAR_ArxService& service, CWnd* parent)
    : KOBAR_BarRowDlg(IDD, kBorderTextSet, kBorderLabels, service, parent)
{
}

std::unique_ptr<BarRow> KOBAR_BorderDlg::openRow(AcDb::OpenMode mode) const
{
    return openBarRow<QZTRAusRand>(distributionId, mode);
}

void KOBAR_BorderDlg::showDistances(BarRow& row)
{
    // The cast relies on openRow, which opens the distribution as a QZTRAusRand.
    SetDlgItemText(kRowCoverEdit, intToString(static_cast<QZTRAusRand&>(row.distribution()).mainDis()));
    KOBAR_BarRowDlg::showDistances(row);
}

void KOBAR_BorderDlg::changeEdge(const std::function<void(QZTRAusRand&)>& change)
{
    changeRow([&](BarRow& row) { change(static_cast<QZTRAusRand&>(row.distribution())); });
    updateModeControls();
}

void KOBAR_BorderDlg::updateDirectionControls()
{
    AcDbObjectPointer<QZTRAusRand> edge(distributionId, AcDb::kForRead);
    if (edge.openStatus() != Acad::eOk)
        return;
    busy_ = true;
    // The circle is tested before the class of the edge, so a closed edge gets no direction
    // controls whatever its class.
    if (edge->isCircle()) {
        check(kRowNormal, false);
        for (UINT control : {kRowNormal, kRowShowFirst, kRowShowLast, kRowChangeMainDirection, kRowChangeFirstDirection,
                             kRowChangeSecondDirection})
            enable(control, false);
    } else if (const QZTRAusRandRadial* arc = QZTRAusRandRadial::cast(edge.object())) {
        // On an arc the end bars have no direction of their own to choose; the main direction can
        // be chosen only while the bars are parallel.
        enable(kRowChangeFirstDirection, false);
        enable(kRowChangeSecondDirection, false);
        check(kRowNormal, arc->isNormal());
        enable(kRowChangeMainDirection, arc->isNormal());
    } else {
        // The exact comparison with 0.0 fits OnNormal, which squares the end bars by writing
        // exactly 0.0.
        showSquareEndBars(edge->startAngle() == 0.0 && edge->endAngle() == 0.0);
    }
    busy_ = false;
}

void KOBAR_BorderDlg::OnChangeCover()
{
    if (busy_)
        return;
    const int typed = editValue(kRowCoverEdit);
    changeEdge([&](QZTRAusRand& edge) {
        const int cover = clampedCover(typed, edge);
        if (cover != typed)
            showValue(kRowCoverEdit, cover);
        edge.setMainDis(static_cast<Adesk::Int16>(cover));
        // Parallel bars on an arc need room at the ends that grows with the cover.
        const int borderType = edge.getBorderType();
        if (borderType != kParallelBars && borderType != kTurnedParallelBars)
            return;
        // Example: the new cover raises the first minimum to 120 while the first end is 100, so it
        // becomes 120. Plain parallel bars then copy it to the second end, even when the first was
        // not raised. Turned bars keep the ends apart: a second end of 150 with a minimum of 130
        // stays 150.
        if (edge.sideDis1() < edge.getMinSideDis1()) {
            edge.setSideDis1(static_cast<Adesk::UInt16>(edge.getMinSideDis1()));
            showValue(kRowFirstEndEdit, edge.sideDis1());
        }
        if (borderType == kParallelBars) {
            edge.setSideDis2(edge.sideDis1());
            showValue(kRowSecondEndEdit, edge.sideDis2());
        } else if (edge.sideDis2() < edge.getMinSideDis2()) {
            edge.setSideDis2(static_cast<Adesk::UInt16>(edge.getMinSideDis2()));
            showValue(kRowSecondEndEdit, edge.sideDis2());
        }
    });
}

// An arc with turned parallel bars takes an end distance only when its field is left.
bool KOBAR_BorderDlg::takesTypedEndDistance() const
{
    // An edge that does not open takes no typed distance either.
    AcDbObjectPointer<QZTRAusRand> edge(distributionId, AcDb::kForRead);
    return edge.openStatus() == Acad::eOk && edge->getBorderType() != kTurnedParallelBars;
}

// The second end follows the first while it has room for it.
void KOBAR_BorderDlg::takeFirstEndDistance(BarRow& row, Adesk::UInt16 distance)
{
    row.setSideDis1(distance);
    // The limit is asked for after the first end is set, so it takes the new first distance into
    // account. With a first end of 60 and room for 40, the second end keeps its old value.
    if (distance <= row.distribution().getMaxSideDis2()) {
        row.setSideDis2(distance);
        showValue(kRowSecondEndEdit, distance);
    }
}

void KOBAR_BorderDlg::leaveEndDistance(bool first)
{
    if (busy_)
        return;
    {
        // This open for read has to end before changeEdge opens the same edge for write, hence the
        // block.
        AcDbObjectPointer<QZTRAusRand> edge(distributionId, AcDb::kForRead);
        if (edge.openStatus() != Acad::eOk || edge->getBorderType() != kTurnedParallelBars)
            return;
    }
    const UINT field = first ? kRowFirstEndEdit : kRowSecondEndEdit;
    const int typed = editValue(field);
    changeEdge([&](QZTRAusRand& edge) {
        // The minimum is applied first and the maximum last, so the maximum wins: 30 typed with
        // limits 50 and 200 gives 50, with limits 50 and 40 it gives 40.
        int distance = std::max(typed, first ? edge.getMinSideDis1() : edge.getMinSideDis2());
        distance = atMost(distance, first ? edge.getMaxSideDis1() : edge.getMaxSideDis2());
        if (distance != typed)
            showValue(field, distance);
        first ? edge.setSideDis1(static_cast<Adesk::UInt16>(distance))
              : edge.setSideDis2(static_cast<Adesk::UInt16>(distance));
    });
}

void KOBAR_BorderDlg::OnLeaveFirstEnd()
{
    leaveEndDistance(true);
}

void KOBAR_BorderDlg::OnLeaveSecondEnd()
{
    leaveEndDistance(false);
}

// Expects the arc open for write. The switch to parallel bars comes first, so that the limits
// asked for below are those of parallel bars; the cover follows, and the end distances come last
// because their room depends on the cover.
void KOBAR_BorderDlg::setParallelBars(QZTRAusRandRadial& arc)
{
    // The arc is still open for write while the fields are filled; a change handler let through
    // here would try to open it a second time.
    busy_ = true;
    arc.setNormal(1);
    arc.setOffset(0);
    arc.setMainDis(static_cast<Adesk::Int16>(clampedCover(arc.mainDis(), arc)));
    arc.setSideDis1(static_cast<Adesk::UInt16>(atMost(arc.sideDis1(), arc.getMaxSideDis1())));
    arc.setSideDis2(static_cast<Adesk::UInt16>(atMost(arc.sideDis2(), arc.getMaxSideDis2())));
    SetDlgItemText(kRowCoverEdit, intToString(arc.mainDis()));
    SetDlgItemText(kRowFirstEndEdit, intToString(arc.sideDis1()));
    SetDlgItemText(kRowSecondEndEdit, intToString(arc.sideDis2()));
    busy_ = false;
    arc.setShowStart(1);
    arc.setShowEnd(1);
    check(kRowShowFirst, true);
    check(kRowShowLast, true);
}

void KOBAR_BorderDlg::OnNormal()
{
    const bool parallel = isChecked(kRowNormal);
    {
        // Opening as a QZTRAusRandRadial fails for a straight edge, so this check concerns arcs
        // alone. The tolerance lets a half circle pass whose angle lies a rounding error above pi.
        AcDbObjectPointer<QZTRAusRandRadial> arc(distributionId, AcDb::kForRead);
        // Parallel bars cannot cross an arc of more than a half circle.
        if (arc.openStatus() == Acad::eOk && parallel && arc->includeAngle() > kKobarPi &&
            !isEqualDouble(arc->includeAngle(), kKobarPi)) {
            // The arc is closed before the message box, which keeps running until the user
            // answers. The click has already set the check mark, so it is taken back.
            arc.close();
            check(kRowNormal, false);
            showMessage(kParallelBarsOnWideArc, MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    changeEdge([&](QZTRAusRand& edge) {
        QZTRAusRandRadial* arc = QZTRAusRandRadial::cast(&edge);
        // On a straight edge a click squares both end bars whatever the state of the button;
        // updateDirectionControls then shows it checked.
        if (arc == nullptr) {
            edge.setStartAngle(0.0);
            edge.setEndAngle(0.0);
        } else if (!parallel) {
            // The main angle goes together with the parallel bars, since radial bars have no use
            // for it.
            arc->setMainAngle(QZTRAusRandRadial::kNoMainAngle);
            arc->setNormal(0);
        } else {
            setParallelBars(*arc);
        }
    });
    updateDirectionControls();
}

void KOBAR_BorderDlg::OnCoverSpin(NMHDR* header, LRESULT* result)
{
    // The cover is not held at 0: a step up from 3 puts -2 into the field, and OnChangeCover then
    // clamps it to the limits of the edge.
    stepEdit(kRowCoverEdit, header, result, false);
}
