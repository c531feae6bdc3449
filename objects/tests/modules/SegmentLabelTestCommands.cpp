#include "SegmentLabelTestCommands.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "TestCommandInput.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

bool completePosition(QZTRPosHeraus& shape)
{
    return shape.createPosLaengen() == Acad::eOk && shape.addNewReactor() && shape.addToContainer();
}

void labelShape(QZTRPosHeraus& shape, int scale, const wchar_t* how)
{
    shape.setScale(static_cast<Adesk::UInt16>(scale));
    if (!completePosition(shape))
        return;
    acutPrintf(L"\nPosition %s %s with segment labels", handleOf(shape.objectId()).c_str(), how);
    const AcDbObjectIdArray labels = shape.getPosLaengeIds();
    for (int i = 0; i < labels.length(); ++i)
        acutPrintf(L" %s", handleOf(labels[i]).c_str());
}

namespace {

// A bar made before (TESTBAR) labelled at a scale.
void labelPosition()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect position: "), AcDb::kForWrite);
    int scale = 0;
    if (shape.openStatus() == Acad::eOk && acedGetInt(L"\nScale 1: ", &scale) == RTNORM)
        labelShape(*shape.object(), scale, L"labelled");
}

// A labelled position in one go: diameter, scale, then the bar's points (no hooks: the hook
// vertices sit on the bar's ends); it gets its real outline too.
void placePosition()
{
    int diameter = 0;
    int scale = 0;
    if (acedGetInt(L"\nDiameter: ", &diameter) != RTNORM || acedGetInt(L"\nScale 1: ", &scale) != RTNORM)
        return;
    const std::vector<AcGePoint2d> bar = askPoints(L"\nBar vertex: ");
    if (bar.size() < 2)
        return;
    QZTRPosHeraus* shape = appendBarShape(bar, diameter);
    if (shape == nullptr)
        return;
    labelShape(*shape, scale, L"placed");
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
    acedRegCmds->addCommand(group, L"TESTLABELS", L"TESTLABELS", ACRX_CMD_MODAL, labelPosition);
    acedRegCmds->addCommand(group, L"TESTSHOWPOSITION", L"TESTSHOWPOSITION", ACRX_CMD_MODAL, showPosition);
}
