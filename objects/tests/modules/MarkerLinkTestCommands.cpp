#include "MarkerLinkTestCommands.h"

#include "MarkerHolder.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"
#include "TestCommandInput.h"

#include "DrawingSelection.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

enum BrokenLink { kMarkedForgetsMarker = 0, kMarkerForgetsMarked = 1, kLabelForgetsMarker = 2 };

// The picked marker and which link breaks: 0 the marked object no longer names it, 1 it no longer
// names what it marks, 2 its label no longer lists it.
void unlinkMarker()
{
    const AcDbObjectId markId = pickEntity(L"\nSelect marker: ");
    int link = 0;
    if (markId.isNull() || acedGetInt(L"\nLink: ", &link) != RTNORM)
        return;
    AcDbObjectId markedId;
    AcDbObjectId labelId;
    {
        AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite);
        if (mark.openStatus() != Acad::eOk) {
            acutPrintf(L"\nNot a marker.");
            return;
        }
        markedId = mark->posAus();
        labelId = mark->bezVerlegt();
        if (link == kMarkerForgetsMarked)
            mark->setPosAus(AcDbObjectId::kNull);
    }
    if (link == kMarkedForgetsMarker) {
        if (AcDbObjectPointer<AcDbEntity> marked(markedId, AcDb::kForWrite); marked.openStatus() == Acad::eOk)
            setMarkerOf(*marked.object(), AcDbObjectId::kNull);
    } else if (link == kLabelForgetsMarker) {
        if (AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite); label.openStatus() == Acad::eOk)
            label->removeMarkId(markId);
    }
}

// The picked marker joins the picked label both ways, as a further comb of a label is added.
void addMarkerToLabel()
{
    const AcDbObjectId markId = pickEntity(L"\nSelect marker: ");
    const AcDbObjectId labelId = pickEntity(L"\nSelect label: ");
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForWrite);
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite);
    if (mark.openStatus() != Acad::eOk || label.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a marker and a label.");
        return;
    }
    mark->setBezVerlegt(labelId);
    label->addMarkId(markId);
}

// How many entities of the class the drawing holds, as "N of <class>": what a copy made.
void countEntities()
{
    ACHAR name[64] = L"";
    if (acedGetString(0, L"\nClass: ", name, 64) == RTNORM)
        acutPrintf(L"\n%d of %s", entitiesOfType(name).length(), name);
}

} // namespace

void addMarkerLinkTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTADDMARK", L"TESTADDMARK", ACRX_CMD_MODAL, addMarkerToLabel);
    acedRegCmds->addCommand(group, L"TESTCOUNT", L"TESTCOUNT", ACRX_CMD_MODAL, countEntities);
    acedRegCmds->addCommand(group, L"TESTUNLINKMARK", L"TESTUNLINKMARK", ACRX_CMD_MODAL, unlinkMarker);
}
