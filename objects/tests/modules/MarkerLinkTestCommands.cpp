#include "MarkerLinkTestCommands.h"

#include "MarkerHolder.h"
#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"
#include "TestCommandInput.h"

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

} // namespace

void addMarkerLinkTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTUNLINKMARK", L"TESTUNLINKMARK", ACRX_CMD_MODAL, unlinkMarker);
}
