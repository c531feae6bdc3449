#include "DistributionTestCommands.h"

#include "QZTRAusRandLinear.h"
#include "QZTRPosLaenge.h"
#include "TestCommandInput.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"

namespace {

// An edge distribution standing on the picked segment label's segment, entered in its position's
// link reactor.
void edgeDistribution()
{
    AcDbObjectId positionId;
    const AcDbObjectId labelId = pickEntity(L"\nSelect segment label: ");
    if (AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead); label.openStatus() == Acad::eOk)
        positionId = label->posHeraus();
    else
        return;
    auto* distribution = new QZTRAusRandLinear();
    distribution->setPosHeraus(positionId);
    distribution->setPosLaenge(labelId);
    AcDbObjectId id;
    if (!appendToModelSpace(id, distribution, false)) {
        delete distribution;
        return;
    }
    distribution->addToHerausReact();
    distribution->close();
    printMade(L"Edge distribution", id);
}

} // namespace

void addDistributionTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTEDGEDISTRIBUTION", L"TESTEDGEDISTRIBUTION", ACRX_CMD_MODAL, edgeDistribution);
}
