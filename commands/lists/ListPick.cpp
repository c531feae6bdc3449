/*
 * Turns the list module's prompt and note numbers into calls of the general picking function, with
 * bar lists as one fixed case.
 */
#include "ListPick.h"

#include "ListTexts.h"

#include "QZTRStabListe.h"

AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, int promptNumber, AcRxClass* wanted, int wrongClassNote)
{
    return pickEntityOfClass(service, listPrompt(service, promptNumber), wanted, kNothingHitNote, wrongClassNote);
}

AcDbObjectId pickBarList(KOBAR_ArxService& service)
{
    return pickEntityOfClass(service, kPickBarListPrompt, QZTRStabListe::desc(), kNotABarListNote);
}
