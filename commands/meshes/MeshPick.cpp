/*
 * Repeats a pick until it hits an entity of the wanted class or the asking ends.
 */
#include "MeshPick.h"

#include "MeshTexts.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acutPrint.h"

AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, int prompt, AcRxClass* wanted, const CString& wrongClassNote)
{
    const CommandPrompt question = meshPrompt(service, prompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, question, kNothingHitNote);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        // Opened for read just to test the class; the pointer closes it at the end of each pass,
        // before the next question.
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        if (entity->isKindOf(wanted))
            return pick.id;
        acutPrintf(L"%ls", static_cast<const wchar_t*>(wrongClassNote));
    }
}
