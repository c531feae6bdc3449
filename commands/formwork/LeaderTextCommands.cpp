// LEADTEXT and LTEXTEDIT: a new leader text from the drawing's last one, set in the leader-text
// dialog and placed with its leader point and text point; and the dialog on an existing one, whose
// Cancel takes back every change the dialog made.
#include "FormworkCommands.h"
#include "FormworkTexts.h"
#include "KOBAR_LtextDlg.h"
#include "KOBAR_LtextJig.h"

#include "QZTRLtext.h"

#include "CommandInput.h"
#include "CommandUndo.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "rx/AcRxClass.h"

#include <optional>

namespace {

constexpr int kProgramStyle = 22;
constexpr int kProgramLayer = 51;
constexpr int kPickPrompt = 56;
constexpr int kNotALeaderTextNote = 57;
constexpr int kLeaderPointPrompt = 58;
constexpr int kStoredHeightDecimals = 2;

constexpr const wchar_t* kStyle = L"ltextStyle";
constexpr const wchar_t* kLayer = L"ltextLayer";
constexpr const wchar_t* kTextColor = L"ltextTextColor";
constexpr const wchar_t* kLeadColor = L"ltextLeadColor";
constexpr const wchar_t* kHeight = L"ltextHeight";
constexpr const wchar_t* kMode = L"ltextMode";
constexpr const wchar_t* kDirection = L"ltextVert";
constexpr const wchar_t* kLastText = L"ltextLastText";

// Builds the object in memory from the drawing's stored values. The caller owns it until it has
// been appended to model space.
QZTRLtext* newLeaderText(KOBAR_ArxService& service)
{
    AcDbObjectId style = service.getStyleId(service.getStrData(kStyle));
    // A stored style name that yields no id, such as one no longer in the drawing, falls back to
    // the program's own style; the layer below does the same.
    if (style.isNull())
        style = service.getStyleId(kProgramStyle);
    AcDbObjectId layer = service.getLayerId(service.getStrData(kLayer));
    if (layer.isNull())
        layer = service.getLayerId(kProgramLayer);
    auto* ltext = new QZTRLtext();
    ltext->setDrawSpace(service.activeDrawSpaceId());
    ltext->getDrawSpaceData();
    ltext->setTextStyle(style);
    ltext->setLayer(layer);
    ltext->setTextColor(static_cast<Adesk::UInt16>(service.getIntData(kTextColor)));
    ltext->setLeadColor(static_cast<Adesk::UInt16>(service.getIntData(kLeadColor)));
    ltext->setTextHeight(service.getDblData(kHeight));
    ltext->setTextString(service.getStrData(kLastText));
    // The alignment is fixed at 1 for a new text and is not among the values keepAsDefaults
    // stores.
    ltext->setTextAlign(1);
    ltext->setTextMode(static_cast<Adesk::UInt16>(service.getIntData(kMode)));
    ltext->setTextVert(static_cast<Adesk::UInt16>(service.getIntData(kDirection)));
    ltext->setLeaderPoint(AcGePoint3d::kOrigin);
    // Provisional geometry, with the text 50 right of and 30 above the leader point. The command
    // later replaces the origin with the picked leader point.
    ltext->setTextPoint(AcGePoint3d(50.0, 30.0, 0.0));
    // Hidden because it is already in the drawing, at provisional points, while the dialog runs;
    // the command shows it once the leader point is known.
    ltext->setVisibility(AcDb::kInvisible);
    return ltext;
}

// Once appended, the object belongs to the database and may no longer be deleted, so giving up
// means opening it for write and erasing it.
void eraseLeaderText(AcDbObjectId id)
{
    AcDbObjectPointer<QZTRLtext> ltext(id, AcDb::kForWrite);
    if (ltext.openStatus() == Acad::eOk)
        ltext->erase();
}

std::optional<AcGePoint3d> askLeaderPoint(KOBAR_ArxService& service)
{
    // Enter is refused here, so the prompt ends only with a point or by the user breaking off.
    acedInitGet(RSG_NONULL, nullptr);
    ads_point point;
    if (acedGetPoint(nullptr, service.getCommandText(kFormworkTextGroup, kLeaderPointPrompt), point) != RTNORM)
        return std::nullopt;
    // acedGetPoint answers in the current user coordinate system, while the entity stores world
    // coordinates.
    return ucsToWcs(AcGePoint3d(point[0], point[1], point[2]));
}

// The placed leader text's values become the defaults of the next one.
void keepAsDefaults(KOBAR_ArxService& service, const QZTRLtext& ltext)
{
    service.setData(kStyle, service.getStyleName(ltext.textStyle()));
    service.setData(kLayer, service.getLayerName(ltext.layerId()));
    service.setData(kTextColor, static_cast<int>(ltext.textColor()));
    service.setData(kLeadColor, static_cast<int>(ltext.leadColor()));
    // Stored with two decimals, so a height of 2.505 does not come back exactly for the next text.
    service.setData(kHeight, ltext.textHeight(), kStoredHeightDecimals);
    service.setData(kMode, static_cast<int>(ltext.textMode()));
    service.setData(kDirection, static_cast<int>(ltext.textVert()));
    service.setData(kLastText, ltext.textString());
    service.saveDwgData();
}

} // namespace

// Appends first, because the dialog works on an object id. From then on, ending the dialog, the
// point prompt or the drag erases the entity again, and the defaults are stored only after a
// completed placement.
void leaderTextInsertCommand(KOBAR_ArxService& service)
{
    QZTRLtext* created = newLeaderText(service);
    AcDbObjectId id;
    if (!appendToModelSpace(id, created, true)) {
        // The append failed, so the object is still owned here and a plain delete is right.
        delete created;
        return;
    }
    if (!runLtextDlg(service, id)) {
        eraseLeaderText(id);
        return;
    }
    const std::optional<AcGePoint3d> leaderPoint = askLeaderPoint(service);
    if (!leaderPoint) {
        eraseLeaderText(id);
        return;
    }
    AcDbObjectPointer<QZTRLtext> ltext(id, AcDb::kForWrite);
    if (ltext.openStatus() != Acad::eOk)
        return;
    ltext->setLeaderPoint(*leaderPoint);
    // It must be visible before the jig starts, so that the user sees what is being dragged.
    ltext->setVisibility(AcDb::kVisible);
    if (!KOBAR_LtextJig(service, ltext.object()).run()) {
        ltext->erase();
        return;
    }
    // Closing ends the write access; while it lasted, the open for read below would fail and the
    // defaults would not be kept.
    ltext.close();
    AcDbObjectPointer<QZTRLtext> placed(id, AcDb::kForRead);
    if (placed.openStatus() == Acad::eOk)
        keepAsDefaults(service, *placed);
}

// Uses a leader text selected beforehand, or else asks for one.
void leaderTextEditCommand(KOBAR_ArxService& service)
{
    AcDbObjectId id;
    CString className;
    // The class name is compared exactly, so a preselected entity of another class leads to the
    // pick prompt instead of ending the command.
    if (!getPickfirstEntity(id, className) || className != QZTRLtext::desc()->name())
        id = pickEntityOfClass(service, commandPrompt(service, kFormworkTextGroup, kPickPrompt), QZTRLtext::desc(),
                               kNothingSelectedNote, kNotALeaderTextNote);
    // A null id means nothing was picked: the dialog does not open, and nothing is undone, since
    // an undo here would hit earlier work.
    if (!id.isNull() && !runLtextDlg(service, id))
        undoLastCommand();
}
