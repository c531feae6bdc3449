/*
 * Runs the pick in which a new marker finds an existing label to join. The label kind selects the
 * prompt, then each picked entity is opened as a label and compared with the wanted number, kind
 * and object type. A mismatch prints its note and loops back to the pick; the first match returns
 * its id.
 */
#include "LinkedLabelPick.h"

#include "DescrTexts.h"

#include "QZTRBezVerlegt.h"

#include "CommandInput.h"

#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kOtherKindNote = 9;
constexpr int kOtherObjectNote = 10;
constexpr int kOtherNumberNote = 11;

int promptOf(int labelKind)
{
    switch (labelKind) {
    case QZTRBezVerlegt::kDash:
        return 24;
    case QZTRBezVerlegt::kSpider:
        return 7;
    case QZTRBezVerlegt::kSpiderSingle:
        return 8;
    default:
        return 0;
    }
}

// The note why the label cannot be joined; 0 when it can.
int refusal(const QZTRBezVerlegt& label, int number, int labelKind, int ausType)
{
    // The first difference decides the note: a label with another number and another kind is
    // reported for its number only.
    if (label.getNumber() != number)
        return kOtherNumberNote;
    if (label.markType() != labelKind)
        return kOtherKindNote;
    if (label.getAusType() != ausType)
        return kOtherObjectNote;
    return 0;
}

} // namespace

AcDbObjectId pickLinkBez(KOBAR_ArxService& service, int number, int labelKind, int ausType)
{
    const int promptNumber = promptOf(labelKind);
    // 0 stands for "no prompt", so a kind without a case in promptOf returns before the user is
    // asked anything.
    if (promptNumber == 0)
        return AcDbObjectId::kNull;
    CommandPrompt prompt;
    prompt.text = descrText(service, promptNumber);
    prompt.group = kDescrTextGroup;
    for (;;) {
        const EntityPick pick = pickDescrEntity(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbObjectPointer<QZTRBezVerlegt> label(pick.id, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk) {
            printDescrText(service, kNotALabelNote);
            continue;
        }
        const int note = refusal(*label, number, labelKind, ausType);
        if (note == 0)
            return pick.id;
        printDescrText(service, note);
    }
}
