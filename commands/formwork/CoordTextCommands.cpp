// COORDPOINTTEXT, COORDLISTTEXT and HPOINTTEXT: the text change dialog on the one coordinate point,
// coordinate list or height point a double-click put into the pick-first set, or on a picked one.
#include "FormworkCommands.h"
#include "FormworkTexts.h"
#include "TextChangeRunners.h"

#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"
#include "QZTRHpoint.h"

#include "CommandInput.h"
#include "PickfirstSelection.h"

#include "rx/AcRxClass.h"

namespace {

struct TextTarget {
    AcRxClass* objectClass;
    int pickPrompt;
    int wrongClassNote;
    void (*edit)(KOBAR_ArxService&, AcDbObjectId);
};

void editPickedText(KOBAR_ArxService& service, const TextTarget& target)
{
    AcDbObjectId id;
    CString className;
    if (getPickfirstEntity(id, className) && className == target.objectClass->name()) {
        target.edit(service, id);
        return;
    }
    id = pickEntityOfClass(service, commandPrompt(service, kFormworkTextGroup, target.pickPrompt), target.objectClass,
                           kNothingSelectedNote, target.wrongClassNote);
    if (!id.isNull())
        target.edit(service, id);
}

} // namespace

void coordPointTextCommand(KOBAR_ArxService& service)
{
    editPickedText(service, {QZTRCoordPoint::desc(), 5, 16, editCoordPointName});
}

void coordListTextCommand(KOBAR_ArxService& service)
{
    editPickedText(service, {QZTRCoordPointList::desc(), 22, 24, editCoordListText});
}

void heightPointTextCommand(KOBAR_ArxService& service)
{
    editPickedText(service, {QZTRHpoint::desc(), 40, 41, editHpointText});
}
