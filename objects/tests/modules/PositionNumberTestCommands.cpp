#include "PositionNumberTestCommands.h"

#include "HerausContainer.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "TestCommandInput.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

// The picked bar shape takes the number typed.
void numberBar()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(pickEntity(L"\nSelect bar: "), AcDb::kForWrite);
    int number = 0;
    if (shape.openStatus() == Acad::eOk && acedGetInt(L"\nNumber: ", &number) == RTNORM)
        shape->setNumber(number);
}

// "numbers" and the number of every position of the drawing, in the order they came.
void showNumbers()
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    if (container.openStatus() != Acad::eOk)
        return;
    acutPrintf(L"\nnumbers");
    for (const AcDbObjectId& id : container->getPosHerausArray()) {
        AcDbEntityPointer position(id, AcDb::kForRead);
        if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(position.object()))
            acutPrintf(L" %d", shape->number());
        else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(position.object()))
            acutPrintf(L" %d", special->number());
    }
}

} // namespace

void addPositionNumberTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTNUMBER", L"TESTNUMBER", ACRX_CMD_MODAL, numberBar);
    acedRegCmds->addCommand(group, L"TESTNUMBERS", L"TESTNUMBERS", ACRX_CMD_MODAL, showNumbers);
}
