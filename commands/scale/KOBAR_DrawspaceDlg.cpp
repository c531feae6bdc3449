/*
 * Runs the dialog on a drawing space that already exists, writing each choice to the drawing when
 * it is made rather than on OK. A change of scale or axes asks first whether the space and its
 * members may be changed, then changes the space, then passes its values on to the members. Picks
 * hide the dialog while the user works in the drawing. The space is held open only inside short
 * scopes, so the helpers called next can open it again.
 */
#include "KOBAR_DrawspaceDlg.h"

#include "DrawSpaceAssignment.h"
#include "DrawSpacePicks.h"
#include "ScaleDialogControls.h"
#include "ScaleDialogIds.h"

#include "ChangeableEntities.h"
#include "CommandTexts.h"
#include "DialogPick.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>

namespace {

constexpr UINT kTranslatedControls[] = {
    kScaleGroup,          kUnitGroup,    kAxesGroup,   kMillimetreButton, kCentimetreButton,
    kMetreButton,         kOriginButton, kXAxisButton, kMembersGroup,     kAddMembersButton,
    kRemoveMembersButton, kMembersLabel, IDOK,         IDCANCEL};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_DrawspaceDlg, CAcUiDialog)
ON_LBN_SELCHANGE(kScaleList, OnSelectScale)
ON_BN_CLICKED(kMillimetreButton, OnMillimetre)
ON_BN_CLICKED(kCentimetreButton, OnCentimetre)
ON_BN_CLICKED(kMetreButton, OnMetre)
ON_BN_CLICKED(kOriginButton, OnPickOrigin)
ON_BN_CLICKED(kXAxisButton, OnPickXAxis)
ON_BN_CLICKED(kAddMembersButton, OnAddMembers)
ON_BN_CLICKED(kRemoveMembersButton, OnRemoveMembers)
END_MESSAGE_MAP()

KOBAR_DrawspaceDlg::KOBAR_DrawspaceDlg(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, Mode mode, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), drawSpaceId_(drawSpaceId), mode_(mode)
{
}

void KOBAR_DrawspaceDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kScaleList, scaleList_);
    DDX_Control(dx, kScaleLogoControl, logo_);
}

BOOL KOBAR_DrawspaceDlg::OnInitDialog()
{
    // The base class runs DoDataExchange, which attaches scaleList_ and logo_; they cannot be used
    // before it.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    int scale = 0;
    int unit = 0;
    {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId_, AcDb::kForRead);
        if (space.openStatus() != Acad::eOk)
            return TRUE;
        scale = space->scale();
        unit = space->unit();
    }
    logo_.SetBitmap(findBitmapResource(kScaleLogoBitmap));
    setDialogTexts(*this, service_, kDrawSpaceDialogTexts, kTranslatedControls);
    scales_ = service_.getScales();
    fillScaleList(scaleList_, scales_, scale);
    // Checks one button and clears the others between the first and last id, so the three unit ids
    // have to lie in one run.
    CheckRadioButton(kMillimetreButton, kMetreButton, unitButton(unit));
    // The unit can be chosen for a new space only; for an existing one the buttons just show it.
    for (UINT button : {kMillimetreButton, kCentimetreButton, kMetreButton})
        GetDlgItem(static_cast<int>(button))->EnableWindow(mode_ == Mode::NewSpace);
    showMemberCount();
    return TRUE;
}

void KOBAR_DrawspaceDlg::showMemberCount()
{
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId_, AcDb::kForRead);
    if (space.openStatus() == Acad::eOk)
        SetDlgItemText(kMemberCount, intToString(space->getEntities().length()));
}

void KOBAR_DrawspaceDlg::applyToMembers()
{
    applyDrawSpaceToMembers(drawSpaceId_);
    service_.resetDimensionIds();
    flushGraphics();
}

bool KOBAR_DrawspaceDlg::canChangeSpaceAndMembers()
{
    // The space is listed with its members because a change here can write to both, and one answer
    // covers the whole list.
    AcDbObjectIdArray changed;
    changed.append(drawSpaceId_);
    {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId_, AcDb::kForRead);
        if (space.openStatus() == Acad::eOk)
            changed.append(space->getEntities());
    }
    return canChangeEntities(service_, changed);
}

void KOBAR_DrawspaceDlg::OnSelectScale()
{
    const int chosen = scaleList_.GetCurSel();
    // No selection comes as a negative index. The row is used directly as an index into scales_,
    // so the list must keep that order.
    if (chosen < 0 || chosen >= scales_.length())
        return;
    if (!canChangeSpaceAndMembers()) {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId_, AcDb::kForRead);
        // The list already shows the refused row, so it goes back to the space's scale. With
        // scales 25, 50 and 100, a scale of 50 selects row 1; one that is not listed falls back to
        // row 0.
        if (space.openStatus() == Acad::eOk)
            scaleList_.SetCurSel(std::max(scales_.find(space->scale()), 0));
        return;
    }
    {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId_, AcDb::kForWrite);
        if (space.openStatus() != Acad::eOk)
            return;
        space->setScale(static_cast<Adesk::UInt16>(scales_[chosen]));
    }
    applyToMembers();
}

void KOBAR_DrawspaceDlg::setUnit(int unit)
{
    // The members take the new unit at the next change that applies the space to them.
    {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId_, AcDb::kForWrite);
        if (space.openStatus() == Acad::eOk)
            space->setUnit(static_cast<Adesk::UInt16>(unit));
    }
    flushGraphics();
}

void KOBAR_DrawspaceDlg::OnMillimetre()
{
    setUnit(kMillimetreUnit);
}

void KOBAR_DrawspaceDlg::OnCentimetre()
{
    setUnit(kCentimetreUnit);
}

void KOBAR_DrawspaceDlg::OnMetre()
{
    setUnit(kMetreUnit);
}

template <class Action> void KOBAR_DrawspaceDlg::inDrawing(Action action)
{
    hideDialogForPick(*this);
    action();
    showDialogAfterPick(*this);
}

void KOBAR_DrawspaceDlg::OnPickOrigin()
{
    if (!canChangeSpaceAndMembers())
        return;
    inDrawing([this] {
        pickDrawSpaceOrigin(service_, drawSpaceId_);
        // Runs after an abandoned pick too; the members then take the values the space already
        // has.
        applyToMembers();
    });
}

void KOBAR_DrawspaceDlg::OnPickXAxis()
{
    if (!canChangeSpaceAndMembers())
        return;
    inDrawing([this] {
        pickDrawSpaceXAxis(service_, drawSpaceId_);
        applyToMembers();
    });
}

void KOBAR_DrawspaceDlg::OnAddMembers()
{
    // The members it has take the space's values again once others join.
    if (!canChangeSpaceAndMembers())
        return;
    inDrawing([this] {
        // With nothing selected no values are passed on, and the flush only brings the screen up
        // to date after the highlighting.
        if (addSelectionToDrawSpace(drawSpaceId_))
            applyToMembers();
        else
            flushGraphics();
    });
    showMemberCount();
}

void KOBAR_DrawspaceDlg::OnRemoveMembers()
{
    inDrawing([this] {
        // Leaving changes none of the space's values, so they are not applied again to the members
        // that remain.
        removeSelectionFromDrawSpace(drawSpaceId_);
        flushGraphics();
    });
    showMemberCount();
}
