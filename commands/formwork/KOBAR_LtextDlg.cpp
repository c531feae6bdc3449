/*
 * Edits an existing leader text in the drawing while the dialog is open. The handlers send their
 * new value through change(), which opens the entity for write, applies it, closes it and
 * refreshes the screen, so each edit shows at once. Between calls the dialog holds only the object
 * id and never an open entity. layerColor_ must match the entity's layer before the colours are
 * shown. The text is written when its field loses the focus and again on OK.
 */
#include "KOBAR_LtextDlg.h"

#include "ColorChoice.h"
#include "DialogFields.h"
#include "FormworkDialogIds.h"
#include "FormworkModuleState.h"
#include "SpecialCharacters.h"
#include "SymbolTableNames.h"

#include "QZTRLtext.h"

#include "CommandTexts.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedColor.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kLeaderTextTexts = 57;
// The group boxes and labels 205 to 214, the five radio buttons, OK and Cancel.
constexpr UINT kTranslatedControls[] = {205, 206, 207, 208, 209, 210, 211, 212, 213, 214,
                                        260, 261, 262, 263, 264, IDOK, IDCANCEL};
constexpr int kInvalidHeight = 2;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_LtextDlg, CAcUiDialog)
ON_CBN_SELCHANGE(kLeaderStyleList, OnStyle)
ON_CBN_SELCHANGE(kLeaderLayerList, OnLayer)
ON_EN_KILLFOCUS(kLeaderHeightEdit, OnHeight)
ON_EN_KILLFOCUS(kLeaderTextEdit, OnText)
ON_BN_CLICKED(kLeaderTextColorButton, OnTextColor)
ON_BN_CLICKED(kLeaderLineColorButton, OnLeadColor)
ON_CONTROL_RANGE(BN_CLICKED, kFirstModeRadio, kFirstModeRadio + 2, OnMode)
ON_CONTROL_RANGE(BN_CLICKED, kRowsUpRadio, kRowsDownRadio, OnDirection)
ON_CONTROL_RANGE(BN_CLICKED, kFirstSpecialCharacterButton, kLastSpecialCharacterButton, OnSpecialCharacter)
END_MESSAGE_MAP()

KOBAR_LtextDlg::KOBAR_LtextDlg(KOBAR_ArxService& service, AcDbObjectId ltextId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), ltextId_(ltextId)
{
}

void KOBAR_LtextDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kLeaderStyleList, styles_);
    DDX_Control(dx, kLeaderLayerList, layers_);
    DDX_Control(dx, kLeaderHeightEdit, height_);
    DDX_Control(dx, kLeaderTextEdit, text_);
    DDX_Control(dx, kLeaderTextSwatch, textSwatch_);
    DDX_Control(dx, kLeaderLineSwatch, leadSwatch_);
    DDX_Control(dx, kLeaderTextColorName, textColorName_);
    DDX_Control(dx, kLeaderLineColorName, leadColorName_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_LtextDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kLeaderTextTexts, kTranslatedControls);
    // The text has to be in the field before it can be selected for typing over.
    fillControls();
    text_.SetSel(0, -1);
    text_.SetFocus();
    // Keeps the focus on the text field, where it was just set.
    return FALSE;
}

void KOBAR_LtextDlg::OnOK()
{
    // OK takes the focus from the text window, which writes the text.
    OnText();
    EndDialog(IDOK);
}

void KOBAR_LtextDlg::fillControls()
{
    // When the entity does not open, the controls stay empty. It is closed again at the end of the
    // function, before a handler needs it for write.
    AcDbObjectPointer<QZTRLtext> ltext(ltextId_, AcDb::kForRead);
    if (ltext.openStatus() != Acad::eOk)
        return;
    text_.SetWindowText(ltext->textString());
    fillNameList(styles_, drawingTextStyleNames(), service_.getStyleName(ltext->textStyle()));
    fillNameList(layers_, drawingLayerNames(), service_.getLayerName(ltext->layerId()));
    // Both swatches need the layer's colour, so it is fetched before them.
    layerColor_ = service_.getLayerColor(ltext->layerId());
    showColorChoice(service_, textSwatch_, textColorName_, ltext->textColor(), layerColor_);
    showColorChoice(service_, leadSwatch_, leadColorName_, ltext->leadColor(), layerColor_);
    showHeight(height_, ltext->textHeight());
    // Modes above 1 share the third button: 0, 1 and 5 select the buttons at offsets 0, 1 and 2.
    const int mode = ltext->textMode() <= 1 ? ltext->textMode() : 2;
    CheckRadioButton(static_cast<int>(kFirstModeRadio), static_cast<int>(kFirstModeRadio) + 2,
                     static_cast<int>(kFirstModeRadio) + mode);
    // Any nonzero value counts as rows running down; OnDirection writes 1 for it.
    CheckRadioButton(static_cast<int>(kRowsUpRadio), static_cast<int>(kRowsDownRadio),
                     static_cast<int>(ltext->textVert() != 0 ? kRowsDownRadio : kRowsUpRadio));
}

// Reads both colours back from the entity, so the swatches show what it really holds after a
// change. Call it once layerColor_ is up to date.
void KOBAR_LtextDlg::showColors()
{
    AcDbObjectPointer<QZTRLtext> ltext(ltextId_, AcDb::kForRead);
    if (ltext.openStatus() != Acad::eOk)
        return;
    showColorChoice(service_, textSwatch_, textColorName_, ltext->textColor(), layerColor_);
    showColorChoice(service_, leadSwatch_, leadColorName_, ltext->leadColor(), layerColor_);
}

// The one way the handlers write to the entity. When it does not open for write, apply is not
// called and the edit is dropped without a message.
void KOBAR_LtextDlg::change(const std::function<void(QZTRLtext&)>& apply)
{
    {
        // The inner block closes the entity before flushGraphics, so that the finished change is
        // what gets drawn.
        AcDbObjectPointer<QZTRLtext> ltext(ltextId_, AcDb::kForWrite);
        if (ltext.openStatus() != Acad::eOk)
            return;
        apply(*ltext);
    }
    flushGraphics();
}

void KOBAR_LtextDlg::OnStyle()
{
    const AcDbObjectId style = service_.getStyleId(selectedName(styles_));
    change([&](QZTRLtext& ltext) { ltext.setTextStyle(style); });
}

void KOBAR_LtextDlg::OnLayer()
{
    const AcDbObjectId layer = service_.getLayerId(selectedName(layers_));
    // A name that gives no layer must not reach setLayer or layerColor_.
    if (layer.isNull())
        return;
    change([&](QZTRLtext& ltext) { ltext.setLayer(layer); });
    // The order matters: showColors draws with layerColor_, which still belongs to the old layer
    // until this line.
    layerColor_ = service_.getLayerColor(layer);
    showColors();
}

void KOBAR_LtextDlg::OnHeight()
{
    const std::optional<double> value = typedHeight(service_, height_, kInvalidHeight, this);
    // Without a valid height neither the field nor the entity is changed here.
    if (!value)
        return;
    // Puts the accepted number back in the field in its usual form.
    showHeight(height_, *value);
    change([&](QZTRLtext& ltext) { ltext.setTextHeight(*value); });
}

void KOBAR_LtextDlg::OnText()
{
    CString text;
    text_.GetWindowText(text);
    change([&](QZTRLtext& ltext) { ltext.setTextString(text); });
}

// Shared by both colour buttons; leader picks the leader line's colour, otherwise the text's is
// edited.
void KOBAR_LtextDlg::chooseColor(bool leader)
{
    // The current colour is copied out and the entity closed before the dialog appears. Left open
    // for read, it could not be opened for write in change().
    int color = 0;
    {
        AcDbObjectPointer<QZTRLtext> ltext(ltextId_, AcDb::kForRead);
        if (ltext.openStatus() != Acad::eOk)
            return;
        color = leader ? ltext->leadColor() : ltext->textColor();
    }
    // The dialog starts from the current colour and gets the layer's colour as well; cancelling
    // leaves the entity untouched.
    if (!acedSetColorDialog(color, true, layerColor_))
        return;
    // The setters take 16 bits, which is wide enough for colour indexes up to 256 (by layer).
    const auto index = static_cast<Adesk::UInt16>(color);
    change([&](QZTRLtext& ltext) { leader ? ltext.setLeadColor(index) : ltext.setTextColor(index); });
    showColors();
}

void KOBAR_LtextDlg::OnTextColor()
{
    chooseColor(false);
}

void KOBAR_LtextDlg::OnLeadColor()
{
    chooseColor(true);
}

void KOBAR_LtextDlg::OnMode(UINT id)
{
    // The button offset is the mode, 0 to 2. A stored mode above 2 is kept until the user clicks
    // one of the buttons.
    change([&](QZTRLtext& ltext) { ltext.setTextMode(static_cast<Adesk::UInt16>(id - kFirstModeRadio)); });
}

void KOBAR_LtextDlg::OnDirection(UINT id)
{
    change([&](QZTRLtext& ltext) { ltext.setTextVert(id == kRowsDownRadio ? 1 : 0); });
}

void KOBAR_LtextDlg::OnSpecialCharacter(UINT id)
{
    // The entity is not written here; the character reaches it with the rest of the text through
    // OnText.
    insertSpecialCharacter(text_, id);
}

bool runLtextDlg(KOBAR_ArxService& service, AcDbObjectId ltextId)
{
    // Has to outlive the modal dialog on the next line, so it is a named object and not a
    // temporary.
    FormworkDialogResources resources;
    return KOBAR_LtextDlg(service, ltextId, nullptr).DoModal() == IDOK;
}
