/*
 * Edits one sectioned bar in place, with no local copy of its values. Opening fills the position
 * list, the alignment buttons and the diameter fields from the bar. From then on each handler
 * opens the bar through barId_, writes one property and has refreshDistribution show it. The
 * object is opened for a short block and closed again before the refresh or the next read. busy_
 * separates the dialog's own filling of the diameter field from typing by the user.
 */
#include "KOBAR_CutSingleDlg.h"

#include "PlaceModuleResources.h"
#include "PlacingRoutines.h"
#include "PositionNumberList.h"
#include "SectionDiameter.h"

#include "CommandTexts.h"
#include "GeometryHelpers.h"
#include "NumberText.h"
#include "KOBAR_SteelBars.h"
#include "QZTRAusSchnittSingle.h"
#include "RealComparisons.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <cmath>

namespace {

constexpr int kCutSingleTexts = 27;
constexpr UINT kTranslatedControls[] = {kCutSingleNumberGroup, kCutSingleAlignGroup, kCutSingleDiameterGroup,
                                        kCutSingleAutomatic,   kCutSingleManual,     IDOK,
                                        IDCANCEL};
constexpr SectionDiameterControls kDiameterControls = {kCutSingleAutomatic, kCutSingleManual, kCutSingleAutomaticEdit,
                                                       kCutSingleManualEdit};

// The direction of each alignment button, top row first.
const AcGeVector3d kAlignments[] = {{-1, 1, 0}, {0, 1, 0},   {1, 1, 0},  {-1, 0, 0}, {0, 0, 0},
                                    {1, 0, 0},  {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}};

// The button of a direction; 0 when its angle is none of the eight.
UINT alignmentButton(const AcGeVector3d& direction)
{
    // A zero vector has no angle, so it is caught first and gives the middle button, 232 + 4 =
    // 236.
    if (direction.length() < 1e-6)
        return kCutSingleFirstAlign + 4;
    // Angles are brought into 0 to 2 pi, so only the direction counts and not the length: (-2, -2)
    // gives -135 degrees, then 225, and matches the bottom left button.
    double angle = std::atan2(direction.y, direction.x);
    if (angle < 0.0)
        angle += 2.0 * kKobarPi;
    for (UINT i = 0; i < 9; ++i) {
        const AcGeVector3d& aligned = kAlignments[i];
        // The centre entry must be skipped: atan2(0, 0) is 0, so it would be found before the
        // right-hand button at index 5.
        if (i == 4)
            continue;
        double alignedAngle = std::atan2(aligned.y, aligned.x);
        if (alignedAngle < 0.0)
            alignedAngle += 2.0 * kKobarPi;
        // The second test catches a direction a hair below the positive x axis, whose angle comes
        // out near 2 pi while the right-hand button stands at 0.
        if (isEqualDouble(angle, alignedAngle) || (alignedAngle == 0.0 && isEqualDouble(angle, 2.0 * kKobarPi)))
            return kCutSingleFirstAlign + i;
    }
    return 0;
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_CutSingleDlg, CAcUiDialog)
    ON_LBN_SELCHANGE(kCutSingleNumberList, OnSelectNumber)
    ON_EN_CHANGE(kCutSingleManualEdit, OnChangeManualDiameter)
    ON_BN_CLICKED(kCutSingleAutomatic, OnAutomaticDiameter)
    ON_BN_CLICKED(kCutSingleManual, OnManualDiameter)
    ON_COMMAND_RANGE(kCutSingleFirstAlign, kCutSingleLastAlign, OnAlign)
END_MESSAGE_MAP()

KOBAR_CutSingleDlg::KOBAR_CutSingleDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, AcDbObjectId barId,
                                       CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), barMarks_(barMarks), barId_(barId)
{
}

void KOBAR_CutSingleDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kCutSingleNumberList, numbers_);
    DDX_Control(dx, kCutSingleManualEdit, manualDiameter_);
    DDX_Control(dx, kPlaceLogoControl, logo_);
}

BOOL KOBAR_CutSingleDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches numbers_, manualDiameter_ and logo_; they
    // have no window before it.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kPlaceLogoBitmap));
    UINT checked = 0;
    {
        AcDbObjectPointer<QZTRAusSchnittSingle> bar(barId_, AcDb::kForRead);
        if (bar.openStatus() != Acad::eOk)
            return TRUE;
        number = bar->getNumber();
        fillPositionNumbers(numbers_, barMarks_, number);
        checked = alignmentButton(bar->direction());
    }
    showDiameter();
    // With 0 the bar's direction fits no button, and the group stays without a check.
    if (checked != 0)
        CheckRadioButton(kCutSingleFirstAlign, kCutSingleLastAlign, checked);
    setDialogTexts(*this, service_, kCutSingleTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_CutSingleDlg::OnAlign(UINT id)
{
    {
        AcDbObjectPointer<QZTRAusSchnittSingle> bar(barId_, AcDb::kForWrite);
        if (bar.openStatus() != Acad::eOk)
            return;
        // The message map lets through only 232 to 240, so the index stays within 0 to 8; 240
        // gives index 8, bottom right.
        bar->setDirection(kAlignments[id - kCutSingleFirstAlign]);
    }
    refreshDistribution(barId_);
}

void KOBAR_CutSingleDlg::showDiameter()
{
    AcDbObjectPointer<QZTRAusSchnittSingle> bar(barId_, AcDb::kForRead);
    if (bar.openStatus() != Acad::eOk)
        return;
    // Changing the text of an edit field sends EN_CHANGE at once. The flag makes
    // OnChangeManualDiameter ignore it, so showing a value does not write it back to the bar.
    busy_ = true;
    showSectionDiameter(*this, service_, kDiameterControls, bar->diameter(), getPositionDiameter(bar->posHeraus()),
                        bar->scale());
    busy_ = false;
}

void KOBAR_CutSingleDlg::setDiameter(double diameter)
{
    {
        AcDbObjectPointer<QZTRAusSchnittSingle> bar(barId_, AcDb::kForWrite);
        if (bar.openStatus() != Acad::eOk)
            return;
        bar->setDiameter(diameter);
    }
    refreshDistribution(barId_);
}

void KOBAR_CutSingleDlg::OnSelectNumber()
{
    const int selected = selectedPositionNumber(numbers_);
    // 0 stands for no selection; number and the bar then stay as they are.
    if (selected == 0)
        return;
    // number follows the list even when the position change below does not succeed.
    number = selected;
    if (changeDistributionPosition(barId_, barMarks_.getIdOfNumber(number)) == Acad::eOk)
        refreshDistribution(barId_);
}

void KOBAR_CutSingleDlg::OnChangeManualDiameter()
{
    if (busy_)
        return;
    // Without a usable value the optional is empty and the bar keeps its diameter while the user
    // goes on typing.
    if (const std::optional<double> diameter = takeManualDiameter(*this, service_, manualDiameter_))
        setDiameter(*diameter);
}

void KOBAR_CutSingleDlg::OnAutomaticDiameter()
{
    // A stored diameter of 0 means automatic. It has to be written before showDiameter, which
    // reads the bar again.
    setDiameter(0.0);
    showDiameter();
}

void KOBAR_CutSingleDlg::OnManualDiameter()
{
    if (const std::optional<double> diameter = takeManualDiameter(*this, service_, manualDiameter_))
        setDiameter(*diameter);
    // Runs even when no diameter was taken, so the controls are filled again from what the bar
    // holds.
    showDiameter();
}
