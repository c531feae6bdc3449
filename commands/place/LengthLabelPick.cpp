/*
 * Finds the segment length label a command works with and stores it as a handle string in the
 * setting lastLengthId. The stored label is resolved first, since the prompt depends on whether it
 * still opens. The pick loop then maps the chosen entity to its label and repeats until one is
 * found or the user stops.
 */
#include "LengthLabelPick.h"

#include "PlaceTexts.h"

#include "QZTRAusRand.h"
#include "QZTRAusRasterFrei.h"
#include "QZTRPosLaenge.h"

#include "CommandInput.h"
#include "HandleText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

namespace {

constexpr const wchar_t* kLastLabelSetting = L"lastLengthId";
constexpr int kPickLabel = 30;
constexpr int kPickLabelOrLast = 31;
constexpr int kNotALabel = 32;
constexpr const wchar_t* kLastKeyword = L"Last";

AcDbObjectId lastLabel(KOBAR_ArxService& service)
{
    const AcDbObjectId id = handleStringToId(service.getStrData(kLastLabelSetting));
    // Opening as QZTRPosLaenge checks existence and type together, so an erased label or a handle
    // of another class yields the null id.
    AcDbObjectPointer<QZTRPosLaenge> label(id, AcDb::kForRead);
    return label.openStatus() == Acad::eOk ? id : AcDbObjectId();
}

// The label the picked entity stands for; null for an entity that has none.
AcDbObjectId labelOf(AcDbObjectId picked)
{
    AcDbEntityPointer entity(picked, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return AcDbObjectId();
    if (entity->isKindOf(QZTRPosLaenge::desc()))
        return picked;
    if (const QZTRAusRand* edge = QZTRAusRand::cast(entity.object()))
        return edge->posLaenge();
    if (const QZTRAusRasterFrei* grid = QZTRAusRasterFrei::cast(entity.object()))
        return grid->posLaenge();
    return AcDbObjectId();
}

} // namespace

AcDbObjectId pickLengthObject(KOBAR_ArxService& service)
{
    const AcDbObjectId last = lastLabel(service);
    const CommandPrompt prompt = placePrompt(service, last.isNull() ? kPickLabel : kPickLabelOrLast, {kLastKeyword});
    AcDbObjectId taken;
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        // Without a last label this returns the null id, the same answer as an ended pick.
        if (pick.result == EntityPick::Result::Keyword || pick.result == EntityPick::Result::Empty)
            return last;
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId();
        taken = labelOf(pick.id);
        if (!taken.isNull())
            break;
        printPlaceText(service, kNotALabel);
    }
    // A handle stays valid when the drawing is reopened; an object id does not.
    service.setData(kLastLabelSetting, idToHandleString(taken));
    return taken;
}
