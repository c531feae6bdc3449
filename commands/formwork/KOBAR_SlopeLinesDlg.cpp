/*
 * Adjusts an existing slope hatching object while the user watches. The dialog holds only the
 * object's id; the handlers turn a control's new value into a small function and hand it to
 * change(), which opens the object, applies the function, recomputes the strokes and refreshes the
 * display. Most of the values are also stored as settings in the service. Spacing and count are
 * then read back from the object by updateSpinControls, with updating_ set so that the spins' own
 * notifications do not start another change.
 */
#include "KOBAR_SlopeLinesDlg.h"

#include "FormworkDialogIds.h"
#include "FormworkModuleState.h"
#include "SlopeEdges.h"

#include "QZTRSlopeLines.h"

#include "CommandTexts.h"
#include "DrawOrder.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <cmath>

namespace {

constexpr int kSlopeLinesTexts = 56;

constexpr UINT kSpacingGroup = 205;
constexpr UINT kSpacingLabel = 206;
constexpr UINT kPiecesLabel = 207;
constexpr UINT kLengthsGroup = 208;
constexpr UINT kLongLabel = 209;
constexpr UINT kShortLabel = 210;
constexpr UINT kTrimLabel = 211;
constexpr UINT kStartGroup = 212;
constexpr UINT kEndGroup = 213;
constexpr UINT kUpperEdgeGroup = 214;
constexpr UINT kLowerEdgeGroup = 215;
constexpr UINT kSpacingEdit = 240;
constexpr UINT kPiecesEdit = 241;
constexpr UINT kLongEdit = 242;
constexpr UINT kShortEdit = 243;
constexpr UINT kTrimEdit = 244;
constexpr UINT kSpacingBuddy = 245;
constexpr UINT kUpperNewStart = 250;
constexpr UINT kLowerNewStart = 251;
constexpr UINT kUpperNewEnd = 252;
constexpr UINT kLowerNewEnd = 253;
constexpr UINT kStart0 = 260;
constexpr UINT kStart50 = 261;
constexpr UINT kStart100 = 262;
constexpr UINT kEnd0 = 263;
constexpr UINT kEnd50 = 264;
constexpr UINT kEnd100 = 265;
constexpr UINT kStartWithLongCheck = 300;
constexpr UINT kSpacingSpin = 342;
constexpr UINT kPiecesSpin = 343;

constexpr UINT kTranslatedControls[] = {kSpacingGroup,   kSpacingLabel,  kPiecesLabel,  kLengthsGroup,
                                        kLongLabel,      kShortLabel,    kTrimLabel,    kStartWithLongCheck,
                                        kStartGroup,     kEndGroup,      kUpperEdgeGroup, kUpperNewStart,
                                        kUpperNewEnd,    kLowerEdgeGroup, kLowerNewStart, kLowerNewEnd,
                                        IDOK,            IDCANCEL};

// The spacing spin counts tenths of a paper millimetre.
constexpr int kSpacingSteps = 10;
// Spacing limits in spin steps, not millimetres: 10 to 200 stand for 1.0 to 20.0 mm.
constexpr int kLowestSpacing = 10;
constexpr int kHighestSpacing = 200;
// Only the lower limit of the count is fixed. The upper one comes from getMaxPieces of the object.
constexpr int kFewestPieces = 2;
constexpr int kSpacingDecimals = 1;

constexpr int kLowestLong = 50;
constexpr int kLowestShort = 10;
constexpr int kHighestLength = 100;
constexpr int kHighestTrim = 20;

constexpr int kPercentNone = 0;
constexpr int kPercentHalf = 50;
constexpr int kPercentWhole = 100;

// UDS_SETBUDDYINT makes a spin write its position into the buddy edit as an integer. The EN_CHANGE
// this causes is what calls OnSpacingChanged and OnPiecesChanged, so without the style the spins
// would change nothing.
constexpr DWORD kSpinStyle = UDS_ARROWKEYS | UDS_SETBUDDYINT;
constexpr DWORD kPercentEditStyle = ES_AUTOHSCROLL | ES_NUMBER | ES_RIGHT;

// Picks the button of a group for a stored percentage. 0 gives the first, 50 the second, and
// everything else, not just 100, the third.
UINT radioFor(int percent, UINT none, UINT half, UINT whole)
{
    return percent == kPercentNone ? none : percent == kPercentHalf ? half : whole;
}

} // namespace

// The spacing handler listens to the buddy edit and not to the edit with the millimetres, because
// the spin writes its whole steps into the buddy. The count needs no scaling, so its edit is the
// buddy itself.
BEGIN_MESSAGE_MAP(KOBAR_SlopeLinesDlg, CAcUiDialog)
ON_EN_CHANGE(kSpacingBuddy, OnSpacingChanged)
ON_EN_CHANGE(kPiecesEdit, OnPiecesChanged)
ON_EN_KILLFOCUS(kLongEdit, OnLeaveLongLength)
ON_EN_KILLFOCUS(kShortEdit, OnLeaveShortLength)
ON_EN_KILLFOCUS(kTrimEdit, OnLeaveTrim)
ON_BN_CLICKED(kStartWithLongCheck, OnStartWithLong)
ON_BN_CLICKED(kStart0, OnStart0)
ON_BN_CLICKED(kStart50, OnStart50)
ON_BN_CLICKED(kStart100, OnStart100)
ON_BN_CLICKED(kEnd0, OnEnd0)
ON_BN_CLICKED(kEnd50, OnEnd50)
ON_BN_CLICKED(kEnd100, OnEnd100)
ON_BN_CLICKED(kUpperNewStart, OnUpperNewStart)
ON_BN_CLICKED(kUpperNewEnd, OnUpperNewEnd)
ON_BN_CLICKED(kLowerNewStart, OnLowerNewStart)
ON_BN_CLICKED(kLowerNewEnd, OnLowerNewEnd)
END_MESSAGE_MAP()

DialogTemplate KOBAR_SlopeLinesDlg::resourceTemplate()
{
    // WS_GROUP on the first button of each row separates the start and end percentages; without it
    // the six automatic radio buttons would clear one another. The spacing has two edits: a
    // read-only one for the millimetres and a buddy for the spin's integer position.
    return {IDD,
            L"Kobar Böschungslinien",
            {{kSpacingGroup, ControlKind::GroupBox, L"Linienabstand"},
             {kSpacingLabel, ControlKind::Static, L"Abstand [mm]:"},
             {kSpacingEdit, ControlKind::Edit, L"", ES_READONLY | ES_RIGHT},
             {kSpacingBuddy, ControlKind::Edit, L"", ES_NUMBER, 0, true},
             {kSpacingSpin, ControlKind::SpinButton, L"", kSpinStyle},
             {kPiecesLabel, ControlKind::Static, L"Stückzahl:"},
             {kPiecesEdit, ControlKind::Edit, L"", ES_READONLY | ES_RIGHT},
             {kPiecesSpin, ControlKind::SpinButton, L"", kSpinStyle},
             {kLengthsGroup, ControlKind::GroupBox, L"Linien"},
             {kLongLabel, ControlKind::Static, L"Länge der langen Linien:"},
             {kLongEdit, ControlKind::Edit, L"", kPercentEditStyle},
             {kShortLabel, ControlKind::Static, L"Länge der kurzen Linien:"},
             {kShortEdit, ControlKind::Edit, L"", kPercentEditStyle},
             {kTrimLabel, ControlKind::Static, L"Trimmung bei Punkt:"},
             {kTrimEdit, ControlKind::Edit, L"", kPercentEditStyle},
             {kStartWithLongCheck, ControlKind::CheckBox, L"mit langer Linie beginnen", BS_AUTOCHECKBOX},
             {kStartGroup, ControlKind::GroupBox, L"Beginn"},
             {kStart0, ControlKind::RadioButton, L"0%", BS_AUTORADIOBUTTON | WS_GROUP},
             {kStart50, ControlKind::RadioButton, L"50%", BS_AUTORADIOBUTTON},
             {kStart100, ControlKind::RadioButton, L"100%", BS_AUTORADIOBUTTON},
             {kEndGroup, ControlKind::GroupBox, L"Ende"},
             {kEnd0, ControlKind::RadioButton, L"0%", BS_AUTORADIOBUTTON | WS_GROUP},
             {kEnd50, ControlKind::RadioButton, L"50%", BS_AUTORADIOBUTTON},
             {kEnd100, ControlKind::RadioButton, L"100%", BS_AUTORADIOBUTTON},
             {kUpperEdgeGroup, ControlKind::GroupBox, L"Obere Kante"},
             {kUpperNewStart, ControlKind::PushButton, L"Startpunkt ändern"},
             {kUpperNewEnd, ControlKind::PushButton, L"Endpunkt ändern"},
             {kLowerEdgeGroup, ControlKind::GroupBox, L"Untere Kante"},
             {kLowerNewStart, ControlKind::PushButton, L"Startpunkt ändern"},
             {kLowerNewEnd, ControlKind::PushButton, L"Endpunkt ändern"},
             {kFormworkLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kFormworkLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

// Keeps the id and no open pointer. The methods open the object just for the time they need it,
// which leaves it free for the others in between.
KOBAR_SlopeLinesDlg::KOBAR_SlopeLinesDlg(KOBAR_ArxService& service, AcDbObjectId slopeLinesId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), slopeLinesId_(slopeLinesId)
{
}

void KOBAR_SlopeLinesDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kSpacingEdit, spacing_);
    DDX_Control(dx, kPiecesEdit, pieces_);
    DDX_Control(dx, kSpacingBuddy, spacingBuddy_);
    DDX_Control(dx, kLongEdit, longLength_);
    DDX_Control(dx, kShortEdit, shortLength_);
    DDX_Control(dx, kTrimEdit, trim_);
    DDX_Control(dx, kSpacingSpin, spacingSpin_);
    DDX_Control(dx, kPiecesSpin, piecesSpin_);
    DDX_Control(dx, kStartWithLongCheck, startWithLong_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_SlopeLinesDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kSlopeLinesTexts, kTranslatedControls);
    // The buddies must be attached before updateSpinControls sets the positions, since setting a
    // position writes it into the buddy.
    spacingSpin_.SetBuddy(&spacingBuddy_);
    piecesSpin_.SetBuddy(&pieces_);
    updateSpinControls();
    AcDbObjectPointer<QZTRSlopeLines> slope(slopeLinesId_, AcDb::kForRead);
    // If the object cannot be opened, the dialog still appears, with the remaining fields left as
    // the template made them.
    if (slope.openStatus() != Acad::eOk)
        return TRUE;
    longLength_.SetWindowText(intToString(slope->longPercent));
    shortLength_.SetWindowText(intToString(slope->shortPercent));
    trim_.SetWindowText(intToString(slope->trimPercent));
    // The check box and the field have opposite meanings: the box is checked when startShort is 0.
    // OnStartWithLong inverts it again on the way back.
    startWithLong_.SetCheck(slope->startShort == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kStart0, kStart100, radioFor(slope->startPercent, kStart0, kStart50, kStart100));
    CheckRadioButton(kEnd0, kEnd100, radioFor(slope->endPercent, kEnd0, kEnd50, kEnd100));
    // An edge can be given a new start or end only if its type is not 0, so the two buttons of
    // each edge follow that edge's type.
    GetDlgItem(kUpperNewStart)->EnableWindow(slope->upperType != 0);
    GetDlgItem(kUpperNewEnd)->EnableWindow(slope->upperType != 0);
    GetDlgItem(kLowerNewStart)->EnableWindow(slope->lowerType != 0);
    GetDlgItem(kLowerNewEnd)->EnableWindow(slope->lowerType != 0);
    return TRUE;
}

// Copies spacing and count from the object into the controls, so they show what the last
// recomputation left there and not what was asked for. If the object cannot be opened, the
// controls stay as they are.
void KOBAR_SlopeLinesDlg::updateSpinControls()
{
    AcDbObjectPointer<QZTRSlopeLines> slope(slopeLinesId_, AcDb::kForRead);
    if (slope.openStatus() != Acad::eOk)
        return;
    // The former state is restored at the end instead of false, so a call made while the flag is
    // already set does not lift the guard too early.
    const bool wasUpdating = updating_;
    updating_ = true;
    const CString shown = doubleToString(slope->normDist, kSpacingDecimals, 0);
    spacing_.SetWindowText(shown);
    // The range has to be set before the position, because a spin limits a new position to its
    // current range.
    spacingSpin_.SetRange32(kLowestSpacing, kHighestSpacing);
    // The position is taken from the shown text, so that spin and edit agree. A spacing of 2.5 is
    // shown as 2.5, the spin stands at 25, and the buddy receives 25.
    spacingSpin_.SetPos32(static_cast<int>(textToDouble(shown) * kSpacingSteps));
    // Read again on each refresh, because the possible number of strokes belongs to the object's
    // present state.
    piecesSpin_.SetRange32(kFewestPieces, slope->getMaxPieces());
    piecesSpin_.SetPos32(slope->pieces);
    updating_ = wasUpdating;
}

// The one way by which this dialog modifies the object, so that no handler can forget the
// recomputation or the refresh. The function passed in should only set values; the strokes are
// calculated after it returns.
bool KOBAR_SlopeLinesDlg::change(const std::function<void(QZTRSlopeLines&)>& apply)
{
    {
        // The inner block ends the pointer's lifetime and so closes the object. It must no longer
        // be open for writing when the draw order is changed and the graphics are flushed.
        AcDbObjectPointer<QZTRSlopeLines> slope(slopeLinesId_, AcDb::kForWrite);
        if (slope.openStatus() != Acad::eOk)
            return false;
        apply(*slope.object());
        slope->calculateSlopeLines();
        // Its graphics follow the new strokes.
        slope->recordGraphicsModified(true);
    }
    moveToBottom(slopeLinesId_);
    flushGraphics();
    return true;
}

void KOBAR_SlopeLinesDlg::OnSpacingChanged()
{
    // Setting the spin from code changes the buddy too and lands here. Without this test
    // updateSpinControls would trigger a new change and call itself through the handler.
    if (updating_)
        return;
    CString text;
    spacingBuddy_.GetWindowText(text);
    // The buddy holds tenths: 25 becomes 2.5. The cast to double comes before the division, as an
    // integer division would lose the decimal.
    const double spacing = static_cast<double>(textToInt(text)) / kSpacingSteps;
    service_.setData(L"slopeNormDist", spacing, kSpacingDecimals);
    change([spacing](QZTRSlopeLines& slope) { slope.normDist = spacing; });
    // The spacing's visible edit is filled only here, and the count is read back as well because
    // the strokes were recalculated.
    updateSpinControls();
}

void KOBAR_SlopeLinesDlg::OnPiecesChanged()
{
    if (updating_)
        return;
    CString text;
    pieces_.GetWindowText(text);
    const int count = textToInt(text);
    // Goes through setPieces and not through the field, so the object itself decides how the count
    // is brought about. The refresh that follows shows the resulting spacing and count.
    change([count](QZTRSlopeLines& slope) { slope.setPieces(count); });
    updateSpinControls();
}

// Shared by the three percentage edits; the member pointer says which field of the object receives
// the value. With a range of 50 to 100, a typed 30 is replaced by 50 and 120 by 100, and neither
// the setting nor the object changes at that moment. The corrected number is taken over when the
// edit is left again.
void KOBAR_SlopeLinesDlg::leavePercent(CEdit& edit, int lowest, int highest, const wchar_t* key,
                                       Adesk::UInt16 QZTRSlopeLines::*field)
{
    CString text;
    edit.GetWindowText(text);
    const int typed = textToInt(text);
    if (typed < lowest || typed > highest) {
        edit.SetWindowText(intToString(typed < lowest ? lowest : highest));
        edit.SetSel(0, -1);
        edit.SetFocus();
        return;
    }
    service_.setData(key, typed);
    // The range check above guarantees a value from 0 to 100, so the conversion to 16 bits loses
    // nothing.
    change([field, typed](QZTRSlopeLines& slope) { slope.*field = static_cast<Adesk::UInt16>(typed); });
}

void KOBAR_SlopeLinesDlg::OnLeaveLongLength()
{
    leavePercent(longLength_, kLowestLong, kHighestLength, L"slopeLongPercent", &QZTRSlopeLines::longPercent);
}

void KOBAR_SlopeLinesDlg::OnLeaveShortLength()
{
    leavePercent(shortLength_, kLowestShort, kHighestLength, L"slopeShortPercent", &QZTRSlopeLines::shortPercent);
}

void KOBAR_SlopeLinesDlg::OnLeaveTrim()
{
    // The trim is the one percentage whose lower limit is 0, so it can be switched off.
    leavePercent(trim_, 0, kHighestTrim, L"slopeTrimPercent", &QZTRSlopeLines::trimPercent);
}

void KOBAR_SlopeLinesDlg::OnStartWithLong()
{
    // The box is an automatic one and has already toggled when the click arrives, so GetCheck
    // returns the new state.
    const Adesk::UInt16 startShort = startWithLong_.GetCheck() == BST_CHECKED ? 0 : 1;
    change([startShort](QZTRSlopeLines& slope) { slope.startShort = startShort; });
}

// Called with 0, 50 or 100 from the three start buttons. The setting and the object take the same
// number, then spacing, count and highest count are shown afresh from the recomputed object.
// setEnd does the same for the other end.
void KOBAR_SlopeLinesDlg::setStart(int percent)
{
    service_.setData(L"slopeStartPercent", percent);
    change([percent](QZTRSlopeLines& slope) { slope.startPercent = static_cast<Adesk::UInt16>(percent); });
    updateSpinControls();
}

void KOBAR_SlopeLinesDlg::setEnd(int percent)
{
    service_.setData(L"slopeEndPercent", percent);
    change([percent](QZTRSlopeLines& slope) { slope.endPercent = static_cast<Adesk::UInt16>(percent); });
    updateSpinControls();
}

void KOBAR_SlopeLinesDlg::OnStart0()
{
    setStart(kPercentNone);
}

void KOBAR_SlopeLinesDlg::OnStart50()
{
    setStart(kPercentHalf);
}

void KOBAR_SlopeLinesDlg::OnStart100()
{
    setStart(kPercentWhole);
}

void KOBAR_SlopeLinesDlg::OnEnd0()
{
    setEnd(kPercentNone);
}

void KOBAR_SlopeLinesDlg::OnEnd50()
{
    setEnd(kPercentHalf);
}

void KOBAR_SlopeLinesDlg::OnEnd100()
{
    setEnd(kPercentWhole);
}

// Lets the user pick a new start or end for one edge in the drawing and makes the hatching use the
// resulting edge. One function serves the four buttons; the two flags choose the edge and which
// end of it moves.
void KOBAR_SlopeLinesDlg::shortenEdge(bool upper, bool newStart)
{
    AcDbObjectId edge;
    {
        // The object is open only while the edge's id is read. It must be closed again before the
        // user works in the editor, and change() later opens it for writing.
        AcDbObjectPointer<QZTRSlopeLines> slope(slopeLinesId_, AcDb::kForRead);
        if (slope.openStatus() != Acad::eOk)
            return;
        edge = upper ? slope->upperEdge : slope->lowerEdge;
    }
    // Gives the editor control for the picking while the dialog is out of the way. The matching
    // call must follow on every path, which is why the result is tested only after
    // CompleteEditorCommand.
    BeginEditorCommand();
    const AcDbObjectId shortened = newStart ? pickNewEdgeStart(service_, edge) : pickNewEdgeEnd(service_, edge);
    CompleteEditorCommand();
    // A null id means there is no new edge; the object keeps its present one and nothing is
    // recomputed.
    if (shortened.isNull())
        return;
    // The conditional yields a reference to one of the two fields, so the assignment goes into the
    // object itself.
    change([upper, shortened](QZTRSlopeLines& slope) { (upper ? slope.upperEdge : slope.lowerEdge) = shortened; });
    updateSpinControls();
}

// The first flag selects the upper edge, the second its start. The three handlers below pass the
// other combinations, down to false and false for the end of the lower edge.
void KOBAR_SlopeLinesDlg::OnUpperNewStart()
{
    shortenEdge(true, true);
}

void KOBAR_SlopeLinesDlg::OnUpperNewEnd()
{
    shortenEdge(true, false);
}

void KOBAR_SlopeLinesDlg::OnLowerNewStart()
{
    shortenEdge(false, true);
}

void KOBAR_SlopeLinesDlg::OnLowerNewEnd()
{
    shortenEdge(false, false);
}
