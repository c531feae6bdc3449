/*
 * Builds both bar row dialogs from one list of controls, so that a change to the shared layout
 * reaches both. The public functions pass their dialog's id, caption and whether there is a cover
 * field; that flag also selects the table of ids for the controls numbered differently. The
 * controls are appended in sequence, and this order has meaning: it sets the tab order and, with
 * WS_GROUP, where each set of radio buttons begins and ends.
 */
#include "BarRowDialogTemplates.h"

#include "BarRowDialogIds.h"
#include "KOBAR_BorderDlg.h"
#include "KOBAR_RasterizeDlg.h"
#include "PlaceModuleResources.h"

namespace {

// Automatic radio buttons clear the others of their group, which reaches from one WS_GROUP control
// to the next.
constexpr DWORD kRadioGroupStart = BS_AUTORADIOBUTTON | WS_GROUP;
// No automatic buddy style is set, so standing after an edit field does not by itself tie a spin
// button to it.
constexpr DWORD kSpinStyle = UDS_ARROWKEYS | UDS_HORZ;

// The ids that differ between the two dialogs.
struct RowLabels {
    // Filled by position and all of one type, so the compiler accepts two swapped ids; both tables
    // below must follow this order.
    UINT firstEnd, secondEnd, firstSpin, secondSpin, pieces, atEnds, bars, place, buildLength, plotLength;
};
constexpr RowLabels kBorderLabels{
    kBorderFirstEndLabel, kBorderSecondEndLabel, kBorderFirstEndSpin, kBorderSecondEndSpin,    kBorderPiecesLabel,
    kBorderAtEndsLabel,   kBorderBarsLabel,      kBorderPlaceLabel,   kBorderBuildLengthLabel, kBorderPlotLengthLabel};
// The same number can mean different controls: 230 is the second end's spin button here but the
// first end's in the edge dialog.
constexpr RowLabels kRasterLabels{
    kRasterFirstEndLabel, kRasterSecondEndLabel, kRasterFirstEndSpin, kRasterSecondEndSpin,    kRasterPiecesLabel,
    kRasterAtEndsLabel,   kRasterBarsLabel,      kRasterPlaceLabel,   kRasterBuildLengthLabel, kRasterPlotLengthLabel};

// Both dialogs alike; the edge dialog has the cover field in the distances group.
DialogTemplate barRowTemplate(UINT id, const wchar_t* caption, bool withCover)
{
    // The table and the cover controls must hang on the same flag. With the grid's ids, the first
    // end's label would be 212, which the cover's label already uses.
    const RowLabels& labels = withCover ? kBorderLabels : kRasterLabels;
    DialogTemplate dialog{id, caption, {}};
    // Every control except the picture is appended through this helper; a style left out is 0.
    auto add = [&dialog](UINT control, ControlKind kind, const wchar_t* text, DWORD style = 0) {
        dialog.controls.push_back({control, kind, text, style});
    };
    add(kRowGroupPosition, ControlKind::GroupBox, L"Position");
    // The edge dialog's name serves both dialogs, as the number label is 211 in each.
    add(kBorderNumberLabel, ControlKind::Static, L"Nummer:");
    add(kRowNumberEdit, ControlKind::Edit, L"", WS_DISABLED);
    add(kRowChangePosition, ControlKind::PushButton, L"Ändern");
    add(kRowGroupMainDirection, ControlKind::GroupBox, L"Hauprichtung");
    add(kRowNormal, ControlKind::CheckBox, L"normal", BS_AUTOCHECKBOX);
    add(kRowChangeMainDirection, ControlKind::PushButton, L"Ändern");
    add(kRowGroupDistances, ControlKind::GroupBox, L"Überdeckung");
    if (withCover) {
        add(kBorderCoverLabel, ControlKind::Static, L"Hauprichtung:");
        // Without ES_NUMBER, unlike the two end fields, so the control itself does not limit
        // typing to digits.
        add(kRowCoverEdit, ControlKind::Edit, L"");
        add(kBorderCoverSpin, ControlKind::SpinButton, L"", kSpinStyle);
    }
    add(labels.firstEnd, ControlKind::Static, L"Erstes Ende:");
    add(kRowFirstEndEdit, ControlKind::Edit, L"", ES_NUMBER);
    add(labels.firstSpin, ControlKind::SpinButton, L"", kSpinStyle);
    add(labels.secondEnd, ControlKind::Static, L"Zweites Ende:");
    add(kRowSecondEndEdit, ControlKind::Edit, L"", ES_NUMBER);
    add(labels.secondSpin, ControlKind::SpinButton, L"", kSpinStyle);
    add(kRowGroupFirstEnd, ControlKind::GroupBox, L"Erstes Ende");
    add(kRowShowFirst, ControlKind::CheckBox, L"sichtbar", BS_AUTOCHECKBOX);
    add(kRowChangeFirstDirection, ControlKind::PushButton, L"Richtung");
    add(kRowGroupSecondEnd, ControlKind::GroupBox, L"Zweites Ende");
    add(kRowShowLast, ControlKind::CheckBox, L"sichtbar", BS_AUTOCHECKBOX);
    add(kRowChangeSecondDirection, ControlKind::PushButton, L"Richtung");
    add(kRowGroupLayout, ControlKind::GroupBox, L"Austeilung");
    add(kRowBySpacing, ControlKind::RadioButton, L"nach Raster", kRadioGroupStart);
    add(kRowByCount, ControlKind::RadioButton, L"nach Stück", BS_AUTORADIOBUTTON);
    // WS_GROUP closes the pair of radio buttons above. The "0" is only a starting text.
    add(kRowSpacingButton, ControlKind::PushButton, L"0", WS_GROUP);
    add(kRowCountButton, ControlKind::PushButton, L"0");
    add(labels.pieces, ControlKind::Static, L"Stk");
    add(kRowGroupDrawnBars, ControlKind::GroupBox, L"Stabdarstellung");
    add(labels.atEnds, ControlKind::Static, L"An den Enden");
    add(kRowVisibleCountEdit, ControlKind::Edit, L"", ES_NUMBER);
    add(labels.bars, ControlKind::Static, L"Stäbe");
    add(kRowShowSingle, ControlKind::CheckBox, L"Ein Stab an", BS_AUTOCHECKBOX);
    add(kRowSingleIndexEdit, ControlKind::Edit, L"", ES_NUMBER);
    add(labels.place, ControlKind::Static, L"Stelle");
    add(kRowStaggered, ControlKind::CheckBox, L"Versetzte Austeilung", BS_AUTOCHECKBOX);
    add(kRowGroupEdgeBarLength, ControlKind::GroupBox, L"Länge Randstäbe");
    // Starts a group of its own, so the length chosen for the edge bars leaves the layout choice
    // alone.
    add(kRowEdgeBarsFromPosition, ControlKind::RadioButton, L"von Position", kRadioGroupStart);
    add(kRowEdgeBarsBuildLength, ControlKind::RadioButton, L"Baulänge", BS_AUTORADIOBUTTON);
    add(kRowEdgeBarsPlotLength, ControlKind::RadioButton, L"Plotlänge", BS_AUTORADIOBUTTON);
    add(kRowGroupSingleBarLength, ControlKind::GroupBox, L"Länge Einzelstab");
    // A new group again: without it, choosing a length for the single bar would clear the one for
    // the edge bars.
    add(kRowSingleBarFromPosition, ControlKind::RadioButton, L"von Position", kRadioGroupStart);
    add(kRowSingleBarBuildLength, ControlKind::RadioButton, L"Baulänge", BS_AUTORADIOBUTTON);
    add(kRowSingleBarPlotLength, ControlKind::RadioButton, L"Plotlänge", BS_AUTORADIOBUTTON);
    // Ends the single bar's radio group, which would otherwise run on through the controls below.
    add(kRowGroupBarLengths, ControlKind::GroupBox, L"Stablängen", WS_GROUP);
    add(labels.buildLength, ControlKind::Static, L"Baulänge:");
    add(kRowBuildLengthEdit, ControlKind::Edit, L"", ES_NUMBER);
    add(labels.plotLength, ControlKind::Static, L"Plotlänge:");
    add(kRowPlotLengthEdit, ControlKind::Edit, L"", ES_NUMBER);
    // Appended directly because the helper has no parameter for the bitmap.
    dialog.controls.push_back({kPlaceLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kPlaceLogoBitmap});
    add(IDOK, ControlKind::PushButton, L"OK");
    add(IDCANCEL, ControlKind::PushButton, L"Abbrechen");
    return dialog;
}

} // namespace

DialogTemplate borderDialogTemplate()
{
    return barRowTemplate(KOBAR_BorderDlg::IDD, L"Kobar Randbewehrung", true);
}

DialogTemplate rasterizeDialogTemplate()
{
    return barRowTemplate(KOBAR_RasterizeDlg::IDD, L"Kobar Gerasterte Bewehrung", false);
}
