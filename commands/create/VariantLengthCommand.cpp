// VARIANTLENGTH: the picked segment label of a bar segment gets a variable length.
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "VariableLength.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kPickPrompt = 18;
constexpr int kNotASegmentLabel = 19;
constexpr int kRunningMeter = 28;
constexpr int kNotVariable = 29;

// The note that refuses the label, or 0 for the label of a bar segment.
int refusal(const QZTRPosLaenge& label)
{
    AcDbObjectPointer<QZTRPosHeraus> position(label.posHeraus(), AcDb::kForRead);
    if (position.openStatus() != Acad::eOk)
        return -1;
    if (position->posType() == kPosTypeRunningMeter)
        return kRunningMeter;
    // Ring stirrups and the hook segments at either end keep their lengths.
    const int vertices = static_cast<int>(position->numVerts());
    if (position->posType() == kPosTypeCircleBar || label.index() <= 1 || label.index() >= vertices - 3)
        return kNotVariable;
    return 0;
}

AcDbObjectId pickBarSegmentLabel(KOBAR_ArxService& service)
{
    CommandPrompt prompt = commandPrompt(service, kPickPrompt);
    prompt.keywordList.Empty();
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbObjectPointer<QZTRPosLaenge> label(pick.id, AcDb::kForRead);
        if (label.openStatus() == Acad::eNotThatKindOfClass) {
            printCommandText(service, kNotASegmentLabel);
            continue;
        }
        if (label.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        const int note = refusal(*label.object());
        if (note < 0)
            return AcDbObjectId::kNull;
        if (note == 0)
            return pick.id;
        printCommandText(service, note);
    }
}

void variantLength(KOBAR_ArxService& service)
{
    const AcDbObjectId labelId = pickBarSegmentLabel(service);
    if (!labelId.isNull())
        editVariableLength(service, labelId);
}

} // namespace

void variantLengthCommand()
{
    withService<variantLength>();
}
