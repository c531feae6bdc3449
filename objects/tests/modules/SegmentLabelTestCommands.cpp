#include "SegmentLabelTestCommands.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "TestCommandInput.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

// A bar shape through the picked bar vertices (no hooks: the hook vertices sit on the bar's ends)
// with its segment labels and its real outline, in model space.
void placePosition()
{
    int diameter = 0;
    int scale = 0;
    if (acedGetInt(L"\nDiameter: ", &diameter) != RTNORM || acedGetInt(L"\nScale 1: ", &scale) != RTNORM)
        return;
    const std::vector<AcGePoint2d> bar = askPoints(L"\nBar vertex: ");
    if (bar.size() < 2)
        return;
    QZTRPosHeraus* shape = newBarShape(bar);
    shape->setDiameter(static_cast<Adesk::UInt16>(diameter));
    shape->setScale(static_cast<Adesk::UInt16>(scale));
    AcDbObjectId id;
    if (!appendToModelSpace(id, shape, false)) {
        delete shape;
        return;
    }
    shape->createPosLaengen();
    shape->createRealPoly();
    acutPrintf(L"\nPosition %llX placed with segment labels", static_cast<unsigned long long>(id.handle().value()));
    const AcDbObjectIdArray labels = shape->getPosLaengeIds();
    for (int i = 0; i < labels.length(); ++i)
        acutPrintf(L" %llX", static_cast<unsigned long long>(labels[i].handle().value()));
    shape->close();
}

// The position's totals and where each of its segment labels stands.
void showPosition()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect position: "), AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a position.");
        return;
    }
    acutPrintf(L"\nposition length %d start %d end %d", shape->getLength(), shape->getStartLength(),
               shape->getEndLength());
    const AcDbObjectIdArray labels = shape->getPosLaengeIds();
    for (int i = 0; i < labels.length(); ++i) {
        AcDbObjectPointer<QZTRPosLaenge> label(labels[i], AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        acutPrintf(L"\nsegment %d length %d side %d at %g,%g schedule \"%s\"", label->index(), label->getLength(),
                   label->textSide(), label->basePoint().x, label->basePoint().y,
                   static_cast<const wchar_t*>(shape->getBiegeTextAt(i)));
    }
}

} // namespace

void addSegmentLabelTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTPOSITION", L"TESTPOSITION", ACRX_CMD_MODAL, placePosition);
    acedRegCmds->addCommand(group, L"TESTSHOWPOSITION", L"TESTSHOWPOSITION", ACRX_CMD_MODAL, showPosition);
}
