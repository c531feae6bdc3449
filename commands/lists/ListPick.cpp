#include "ListPick.h"

#include "ListTexts.h"

#include "QZTRStabListe.h"

#include "db/AcDbObjectPointer.h"

AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, int promptNumber, AcRxClass* wanted, int wrongClassNote)
{
    const CommandPrompt prompt = listPrompt(service, promptNumber);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, kNothingHitNote);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbObjectPointer<AcDbEntity> entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        if (entity->isKindOf(wanted))
            return pick.id;
        printListText(service, wrongClassNote);
    }
}

AcDbObjectId pickBarList(KOBAR_ArxService& service)
{
    return pickEntityOfClass(service, kPickBarListPrompt, QZTRStabListe::desc(), kNotABarListNote);
}
