/*
 * Changes the length of one end segment of a bar polyline directly in the drawing while the dialog
 * is open. Typing, deducting and anchorage lengths go through moveEnd, a picked point through
 * trimToPickedPoint; both work on the polyline itself, and the length shown is read back from it.
 * The edits hold centimetres, the limits and anchorage lengths are millimetres, and the polyline
 * is in drawing units, with getDrawingUnit giving the millimetres in one unit. The marker circle
 * is a real entity in model space, so both ways of closing erase it.
 */
#include "KOBAR_TrimDlg.h"

#include "BarPolylineEnd.h"
#include "CreateModuleResources.h"
#include "CreateTexts.h"
#include "DialogPick.h"
#include "KOBAR_BondDlg.h"

#include "DependantErasure.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbCircle.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/acedInput.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kTrimTexts = 14;
constexpr int kEndPointPrompt = 7;
constexpr int kTooShort = 1;
constexpr int kBehindTheEnd = 2;
constexpr int kMarkerColour = 2;
// The shortest end segment, in millimetres.
constexpr double kShortestSegment = 10.0;
constexpr UINT kTranslatedControls[] = {kTrimGroup,        kTrimLengthText,   kTrimToPoint, kTrimSetAnchorage,
                                        kTrimAddAnchorage, kTrimDeduct,       IDOK,         IDCANCEL};

int editValue(const CEdit& edit)
{
    CString text;
    edit.GetWindowText(text);
    return textToInt(text);
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_TrimDlg, CAcUiDialog)
    ON_EN_UPDATE(kTrimLengthEdit, OnUpdateLength)
    ON_BN_CLICKED(kTrimDeduct, OnDeduct)
    ON_BN_CLICKED(kTrimToPoint, OnTrimToPoint)
    ON_BN_CLICKED(kTrimSetAnchorage, OnSetAnchorage)
    ON_BN_CLICKED(kTrimAddAnchorage, OnAddAnchorage)
END_MESSAGE_MAP()

KOBAR_TrimDlg::KOBAR_TrimDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service) {}

void KOBAR_TrimDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kTrimLengthEdit, lengthEdit_);
    DDX_Control(dx, kTrimDeductionEdit, deductionEdit_);
    DDX_Control(dx, kTrimSetAnchorage, anchorageButton_);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_TrimDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    // Keeps OnUpdateLength from writing the rounded text back into the polyline while the edits
    // are filled.
    busy_ = true;
    if (trimKind == 1) {
        lengthEdit_.SetReadOnly(TRUE);
        anchorageButton_.EnableWindow(FALSE);
    }
    // Stored in millimetres, shown in centimetres: 250 appears as 25, and OnOK multiplies by 10
    // again. The division drops a remainder.
    deductionEdit_.SetWindowText(intToString(service_.getIntData(L"trimValue") / 10));
    showLength();
    markEnd();
    busy_ = false;
    CEdit& focused = trimKind == 1 ? deductionEdit_ : lengthEdit_;
    focused.SetSel(0, -1);
    focused.SetFocus();
    setDialogTexts(*this, service_, kTrimTexts, kTranslatedControls);
    // The caption says which end is edited.
    SetWindowText(service_.getDialogText(kTrimTexts, lastEnd() ? 2 : 1));
    // FALSE tells the framework that the focus has been set here; TRUE would move it to the first
    // control.
    return FALSE;
}

double KOBAR_TrimDlg::segmentLength() const
{
    const std::optional<BarEndSegment> segment = barEndSegment(polylineId, lastEnd());
    return segment ? segment->length() : 0.0;
}

void KOBAR_TrimDlg::showLength()
{
    // The former state is restored rather than cleared, since OnInitDialog calls this with busy_
    // already set.
    const bool wasBusy = busy_;
    busy_ = true;
    // With 1000 mm to the unit, a segment of 2.5 units shows as 2.5 * 1000 / 10 = 250.
    lengthEdit_.SetWindowText(doubleToString(segmentLength() * service_.getDrawingUnit() / 10.0, 0, 0));
    busy_ = wasBusy;
}

void KOBAR_TrimDlg::markEnd()
{
    // The old circle goes first, so at most one marker exists; the null id keeps a later call from
    // erasing it again if no new one is made.
    eraseEntity(marker_);
    marker_ = AcDbObjectId::kNull;
    const std::optional<BarEndSegment> segment = barEndSegment(polylineId, lastEnd());
    if (!segment)
        return;
    auto* circle = new AcDbCircle(segment->end, AcGeVector3d::kZAxis,
                                  static_cast<double>(service_.getDrawingScale()) / service_.getDrawingUnit());
    circle->setColorIndex(kMarkerColour);
    // A circle that did not get into the database still belongs to this method and is deleted
    // here.
    if (!appendToModelSpace(marker_, circle, true))
        delete circle;
    flushGraphics();
}

void KOBAR_TrimDlg::moveEnd(double length)
{
    if (setBarEndLength(polylineId, lastEnd(), length))
        markEnd();
}

void KOBAR_TrimDlg::refuse()
{
    showCreateMessage(service_, kTooShort, MB_OK | MB_ICONWARNING, this);
}

void KOBAR_TrimDlg::OnUpdateLength()
{
    if (busy_)
        return;
    // Too short a value is passed over without a message, as the user may still be typing; 1 cm is
    // just enough. The text is not rewritten either, which would disturb the typing.
    const double length = editValue(lengthEdit_) * 10.0;
    if (length >= kShortestSegment)
        moveEnd(length / service_.getDrawingUnit());
}

void KOBAR_TrimDlg::OnDeduct()
{
    const int unit = service_.getDrawingUnit();
    // Worked out in whole millimetres, the fraction cut off: 2.5 units of 1000 mm less 25 cm is
    // 2500 - 250 = 2250, which moves the end to 2.25 units.
    const int length = static_cast<int>(segmentLength() * unit - editValue(deductionEdit_) * 10.0);
    if (length < kShortestSegment) {
        deductionEdit_.SetSel(0, -1);
        deductionEdit_.SetFocus();
        refuse();
        return;
    }
    moveEnd(static_cast<double>(length) / unit);
    showLength();
}

std::optional<int> KOBAR_TrimDlg::chooseAnchorage()
{
    const std::optional<Anchorage> anchorage = askAnchorage(service_, this, diameter, false);
    if (!anchorage)
        return std::nullopt;
    // Kept so that the next anchorage dialog starts from this diameter; Cancel leaves it as it
    // was.
    diameter = anchorage->diameter;
    return anchorage->length;
}

void KOBAR_TrimDlg::OnSetAnchorage()
{
    const std::optional<int> anchorage = chooseAnchorage();
    if (!anchorage)
        return;
    if (*anchorage < kShortestSegment) {
        refuse();
        return;
    }
    moveEnd(static_cast<double>(*anchorage) / service_.getDrawingUnit());
    showLength();
}

void KOBAR_TrimDlg::OnAddAnchorage()
{
    const std::optional<int> anchorage = chooseAnchorage();
    if (!anchorage)
        return;
    // The anchorage is converted before the sum, as segmentLength is in drawing units: 400 mm at
    // 1000 mm to the unit adds 0.4.
    moveEnd(static_cast<double>(*anchorage) / service_.getDrawingUnit() + segmentLength());
    showLength();
}

bool KOBAR_TrimDlg::trimToPickedPoint()
{
    const CommandPrompt prompt = commandPrompt(service_, kEndPointPrompt);
    // The keywords hold only for the next input call, so this has to stand directly before
    // acedGetPoint. A keyword, Enter or Cancel returns something other than RTNORM and ends the
    // pick.
    acedInitGet(0, prompt.keywordList);
    ads_point picked;
    if (acedGetPoint(nullptr, prompt.text, picked) != RTNORM)
        return false;
    const std::optional<BarEndSegment> segment = barEndSegment(polylineId, lastEnd());
    if (!segment)
        return false;
    // A segment without length has no direction to project on.
    if (segment->length() <= 0.0)
        return false;
    const AcGeVector3d along = (segment->end - segment->inner).normal();
    const AcGePoint3d point = ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
    // The point's foot on the end segment's line, extended, counted from the inner vertex.
    const double reach = (point - segment->inner).dotProduct(along);
    // With the inner vertex at (0,0) and the end at (2,0), a pick at (3,1) has reach 3 and
    // lengthens the segment to (3,0). A pick at (-1,1) has reach -1 and lies behind the inner
    // vertex.
    if (reach < 0.0) {
        showCreateMessage(service_, kBehindTheEnd, MB_OK | MB_ICONINFORMATION, this);
        return false;
    }
    if (reach * service_.getDrawingUnit() < kShortestSegment) {
        refuse();
        return false;
    }
    const AcGePoint3d foot = segment->inner + along * reach;
    return setBarEndPoint(polylineId, lastEnd(), foot);
}

void KOBAR_TrimDlg::OnTrimToPoint()
{
    hideDialogForPick(*this);
    if (trimToPickedPoint()) {
        markEnd();
        showLength();
    }
    // Reached after a failed pick too, so the dialog always comes back.
    showDialogAfterPick(*this);
}

void KOBAR_TrimDlg::OnOK()
{
    // Only the deduction is stored here; the end itself has been moved already by each action.
    service_.setData(L"trimValue", editValue(deductionEdit_) * 10);
    service_.saveDwgData();
    eraseEntity(marker_);
    EndDialog(IDOK);
}

void KOBAR_TrimDlg::OnCancel()
{
    // Removes the marker only: moves of the end made so far stay in the polyline, and the
    // deduction is not stored.
    eraseEntity(marker_);
    EndDialog(IDCANCEL);
}
