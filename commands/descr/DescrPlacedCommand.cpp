// DESCRPLACED: a label for a marker that has none, the label dialog on a picked label, or a new
// free label (for a bar mark without marker) or linked label (repeating another label).
#include "DescrCommands.h"
#include "DescrLabels.h"
#include "DescrModuleState.h"
#include "DescrTexts.h"
#include "KOBAR_BezFreeJig.h"
#include "KOBAR_NumberDlg.h"
#include "MarkerLabelPlacement.h"

#include "KOBAR_SteelBars.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "CommandInput.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbObjectPointer.h"
#include "mfc/WinUser.h"

namespace {

constexpr int kNoBarMarksMessage = 1;
constexpr int kPlacedPrompt = 27;
constexpr int kHasLabelNote = 28;
constexpr int kNeitherNote = 29;
constexpr int kSourcePrompt = 30;
constexpr const wchar_t* kFreeKeyword = L"Free";
constexpr const wchar_t* kLinkedKeyword = L"Linked";

enum class Choice { None, Marker, Label, Free, Linked };

// The meaning of the id depends on the choice: the marker, the label to edit, the bar shape for
// Free, or the source label for Linked. With None it is null.
struct PlacedPick {
    Choice choice = Choice::None;
    AcDbObjectId id;
};

// The bar mark the user chooses in the number dialog, starting from the one chosen last time (or
// the first when that is gone); null on Cancel. The choice is kept in the drawing's settings.
AcDbObjectId chooseNumber(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, const wchar_t* lastKey)
{
    // Free and linked labels pass different keys, so each remembers its own last number.
    int number = service.getIntData(lastKey);
    // getFirstId needs at least one bar mark; descrPlacedCommand has already returned when there
    // is none.
    if (!barMarks.hasNumber(number))
        number = barMarks.getNumberOfId(barMarks.getFirstId());
    AcApDocument* document = acDocManager->curDocument();
    acDocManager->lockDocument(document);
    INT_PTR result = IDCANCEL;
    KOBAR_NumberDlg dialog(service, barMarks, nullptr);
    dialog.number = number;
    {
        DescrDialogResources resources;
        result = dialog.DoModal();
    }
    acDocManager->unlockDocument(document);
    if (result != IDOK)
        return AcDbObjectId::kNull;
    // Reached only on OK, so a cancelled dialog leaves the remembered number as it was. The number
    // is stored, but the caller gets the id that belongs to it.
    service.setData(lastKey, dialog.number);
    service.saveDwgData();
    return barMarks.getIdOfNumber(dialog.number);
}

// The label a linked label repeats; null when the user ends the pick.
AcDbObjectId pickSourceLabel(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = descrPrompt(service, kSourcePrompt);
    // Asks again until a label is picked; anything else prints a note, and only a pick that ends
    // without an entity leaves the loop.
    for (;;) {
        const EntityPick pick = pickDescrEntity(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && entity->isKindOf(QZTRBezVerlegt::desc()))
            return pick.id;
        printDescrText(service, kNotALabelNote);
    }
}

PlacedPick pickMarkOrBez(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks)
{
    const CommandPrompt prompt = descrPrompt(service, kPlacedPrompt, {kFreeKeyword, kLinkedKeyword});
    for (;;) {
        const EntityPick pick = pickEntity(prompt);
        // Inside this switch, continue starts the next prompt, while break only leaves the switch
        // and goes on to examine the picked entity.
        switch (pick.result) {
        case EntityPick::Result::Missed:
            printDescrText(service, kNothingHitNote);
            continue;
        case EntityPick::Result::Empty:
            continue;
        case EntityPick::Result::Keyword:
            if (pick.keyword == kFreeKeyword) {
                const AcDbObjectId shape = chooseNumber(service, barMarks, L"lastFreeNumber");
                // Cancel in the number dialog ends the command with an empty pick rather than
                // returning to the prompt. The same holds when the source pick below is ended.
                return shape.isNull() ? PlacedPick{} : PlacedPick{Choice::Free, shape};
            } else {
                const AcDbObjectId source = pickSourceLabel(service);
                return source.isNull() ? PlacedPick{} : PlacedPick{Choice::Linked, source};
            }
        case EntityPick::Result::Picked:
            break;
        default:
            return {};
        }
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return {};
        // The label is tested first, as it needs no further condition. A marker is accepted only
        // while it has no label of its own; otherwise the note is printed and the prompt comes
        // again.
        if (entity->isKindOf(QZTRBezVerlegt::desc()))
            return {Choice::Label, pick.id};
        if (const QZTRMark* marker = QZTRMark::cast(entity.object())) {
            if (marker->bezVerlegt().isNull())
                return {Choice::Marker, pick.id};
            printDescrText(service, kHasLabelNote);
            continue;
        }
        printDescrText(service, kNeitherNote);
    }
}

// Drags a free or linked label that is in the drawing already and closes it; a cancel erases it
// again. True when the user placed it.
bool placeInDrawing(KOBAR_ArxService& service, QZTRBezVerlegt* label)
{
    KOBAR_BezFreeJig jig(service, label);
    jig.run();
    // Read while the label is still open, because the pointer must not be used after close.
    const AcDbObjectId labelId = label->objectId();
    // Erasing needs the label open for write, so it comes before the close.
    if (!jig.accepted())
        label->erase();
    label->close();
    // Comes after the close because addBezToShapeReactor opens the label for read, which would
    // fail while it is open for write here.
    if (jig.accepted())
        addBezToShapeReactor(service, labelId);
    return jig.accepted();
}

void placeFreeBez(KOBAR_ArxService& service, AcDbObjectId shapeId)
{
    QZTRBezVerlegt* label = nullptr;
    {
        // Opened only to make sure the shape can be read before a label is added to the drawing;
        // the label keeps just its id.
        AcDbEntityPointer shape(shapeId, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        label = createBezVerlegt(service, QZTRBezVerlegt::kFree, nullptr);
    }
    if (label == nullptr)
        return;
    // Must come before placeInDrawing, which enters the label in the reactor of its first marked
    // shape.
    label->addMarkId(shapeId);
    const AcDbObjectId labelId = label->objectId();
    if (!placeInDrawing(service, label))
        return;
    updateBezLinks(labelId);
    editAfterPlacing(service, labelId);
}

void placeLinkedBez(KOBAR_ArxService& service, AcDbObjectId sourceId, AcDbObjectId shapeId)
{
    QZTRBezVerlegt* label = nullptr;
    {
        // The source is open for read only while its placement is copied. It is closed before the
        // drag, so that it can be opened for write afterwards.
        AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForRead);
        if (source.openStatus() != Acad::eOk)
            return;
        label = createBezVerlegt(service, QZTRBezVerlegt::kLinked, source.object());
    }
    if (label == nullptr)
        return;
    label->addMarkId(shapeId);
    const AcDbObjectId labelId = label->objectId();
    if (!placeInDrawing(service, label))
        return;
    {
        // Entered only after the label has been placed, so a cancelled drag leaves no id of an
        // erased label in the source.
        AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForWrite);
        if (source.openStatus() == Acad::eOk)
            source->addBezLinkId(labelId);
    }
    updateBezLinks(labelId);
    editAfterPlacing(service, labelId);
}

} // namespace

void descrPlacedCommand(KOBAR_ArxService& service)
{
    // Collected once and used for both the number dialog and the label dialog of this run.
    KOBAR_SteelBars barMarks;
    if (!barMarks.collectPositions(0, 0))
        return;
    // Free and linked labels need a bar mark to choose, so without any the command stops before
    // the first prompt.
    if (barMarks.count() == 0) {
        showDescrMessage(service, kNoBarMarksMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const PlacedPick picked = pickMarkOrBez(service, barMarks);
    switch (picked.choice) {
    case Choice::Marker:
        placeBezOnMark(service, picked.id);
        break;
    case Choice::Label:
        editBezVerlegt(service, picked.id, barMarks);
        break;
    case Choice::Free:
        placeFreeBez(service, picked.id);
        break;
    case Choice::Linked:
        // A linked label needs two answers: the source label from the pick and then its own bar
        // mark, which may differ from that of the source. Cancel here ends the command before a
        // label is created.
        if (const AcDbObjectId shape = chooseNumber(service, barMarks, L"lastLinkedNumber"); !shape.isNull())
            placeLinkedBez(service, picked.id, shape);
        break;
    default:
        break;
    }
}
