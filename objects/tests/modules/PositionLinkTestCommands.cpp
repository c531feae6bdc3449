#include "PositionLinkTestCommands.h"

#include "HerausContainer.h"
#include "ObjectsService.h"
#include "PositionLinksRepair.h"
#include "QZTRAusLinie.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaufmeter.h"
#include "QZTRPosVerlegt.h"
#include "TestCommandInput.h"

#include "KOBAR_ArxService.h"
#include "ModelSpace.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocManagerReactor.h"
#include "ap/AcApDocument.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

#include <string>
#include <vector>

namespace {

AcDbObjectId appendLine(const AcGePoint3d& at)
{
    AcDbObjectId id;
    appendToModelSpace(id, new AcDbLine(at, at + AcGeVector3d(100, 0, 0)), true);
    return id;
}

// A running-metre L-bar of 1000 and 500 at the picked point with a placed bar, and a line standing
// in for each of its other dependants: outline, label, variable-length list, segment labels and, in
// its link reactor, the label of the placed bar; and a line distribution of it.
void placeLinkedPosition()
{
    ads_point picked = {0.0, 0.0, 0.0};
    if (acedGetPoint(nullptr, L"\nCorner: ", picked) != RTNORM)
        return;
    const AcGePoint3d at(picked[0], picked[1], 0.0);
    QZTRPosHeraus* shape =
        newBarShape({AcGePoint2d(at.x, at.y), AcGePoint2d(at.x + 1000, at.y), AcGePoint2d(at.x + 1000, at.y + 500)});
    AcDbObjectId shapeId;
    if (!appendToModelSpace(shapeId, shape, false)) {
        delete shape;
        return;
    }
    shape->addNewReactor();
    shape->addToContainer();
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(shape->extensionDictionary(), AcDb::kForWrite);
        AcDbObjectPointer<QZTRPosLaufmeter> run;
        run.create();
        run->setLfmMeter(25000);
        run->setLfmBasis(12500);
        run->setLfmStoss(600);
        AcDbObjectId runId;
        dictionary->setAt(L"QZTRPosLaufmeter", run.object(), runId);
        shape->setLaufMeter(runId);
        shape->setPosType(kPosTypeRunningMeter);
    }
    std::wstring dependants;
    auto dependant = [&] {
        const AcDbObjectId id = appendLine(at);
        dependants += L" " + handleOf(id);
        return id;
    };
    shape->setRealPolyId(dependant());
    shape->setBezHeraus(dependant());
    shape->setDeltaListe(dependant());
    for (unsigned int i = 0; i + 1 < shape->numVerts(); ++i)
        shape->addPosLaenge(dependant());
    AcDbObjectPointer<QZTRPosHerausReact> reactor(shape->getReactorId(), AcDb::kForWrite);
    shape->close();
    auto* placedBar = new QZTRPosVerlegt();
    placedBar->setPosHeraus(shapeId);
    AcDbObjectId placed;
    if (!appendToModelSpace(placed, placedBar, true))
        delete placedBar;
    reactor->addPosVerlegt(placed);
    reactor->addBezVerlegt(dependant());
    auto* distribution = new QZTRAusLinie();
    distribution->setPosHeraus(shapeId);
    AcDbObjectId distributionId;
    if (!appendToModelSpace(distributionId, distribution, true))
        delete distribution;
    dependants += L" " + handleOf(distributionId);
    reactor->addPosAus(distributionId);
    acutPrintf(L"\nPosition %s: placed bar %s, dependants%s", handleOf(shapeId).c_str(), handleOf(placed).c_str(),
               dependants.c_str());
}

bool isErased(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
    return object.openStatus() == Acad::eOk && object->isErased();
}

// What hangs on a position, as the user would check it: whether it stands, how many of its
// dependants are erased, whether the container lists it, its running metre and its placed bars.
void showLinks()
{
    const AcDbObjectId shapeId = askHandle();
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead, true);
    if (shape.openStatus() != Acad::eOk) {
        acutPrintf(L"\nNot a position.");
        return;
    }
    AcDbObjectIdArray dependants = shape->getPosLaengeIds();
    dependants.append(shape->realPolyId());
    dependants.append(shape->bezHeraus());
    dependants.append(shape->deltaListe());
    int placed = 0;
    // An erased shape's link reactor is erased with it: it is found among the shape's reactors.
    for (void* entry : *shape->reactors()) {
        if (!acdbIsPersistentReactor(entry))
            continue;
        AcDbObjectPointer<QZTRPosHerausReact> reactor(acdbPersistentReactorObjectId(entry), AcDb::kForRead, true);
        if (reactor.openStatus() != Acad::eOk)
            continue;
        placed = static_cast<int>(reactor->countPosVerlegt());
        dependants.append(reactor->getBezVerlegtAt(0));
        dependants.append(reactor->getPosAusAt(0));
    }
    int erased = 0;
    for (const AcDbObjectId& id : dependants)
        erased += isErased(id) ? 1 : 0;
    AcDbIntArray pieces, lengths;
    shape->getAbsLfmData(pieces, lengths);
    int runLength = 0;
    for (int i = 0; i < pieces.length(); ++i)
        runLength += pieces[i] * lengths[i];
    acutPrintf(L"\nPosition %s %s: %d of %d dependants erased, %s, %d placed, running metre %d",
               handleOf(shapeId).c_str(), shape->isErased() ? L"erased" : L"standing", erased, dependants.length(),
               isInHerausContainer(shapeId) ? L"in the container" : L"not in the container", placed, runLength);
}

// The objects named by handle are reported faulty when the drawing of the given file is opened
// next, as a reader that finds them damaged would report them.
class FaultyOnOpen : public AcApDocManagerReactor {
public:
    std::wstring fileName;
    std::vector<AcDbHandle> handles;

    void documentCreated(AcApDocument* document) override
    {
        KOBAR_ArxService* service = objectsService();
        if (service == nullptr || handles.empty() || fileName != document->fileName())
            return;
        for (const AcDbHandle& handle : handles) {
            AcDbObjectId id;
            if (document->database()->getAcDbObjectId(id, false, handle) == Acad::eOk)
                service->faultyObjectIds.append(id);
        }
        service->faultyObjectFlag = true;
        handles.clear();
    }
};

FaultyOnOpen faultyOnOpen;

void reportFaultyOnOpen()
{
    ACHAR file[512] = L"";
    if (acedGetString(1, L"\nDrawing file: ", file, std::size(file)) != RTNORM)
        return;
    faultyOnOpen.fileName = file;
    for (AcDbObjectId id = askHandle(); !id.isNull(); id = askHandle())
        faultyOnOpen.handles.push_back(id.handle());
}

void rebuildLinks()
{
    acutPrintf(L"\nCorrected links: %d", rebuildReactors());
}

} // namespace

void addPositionLinkTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTLINKEDPOSITION", L"TESTLINKEDPOSITION", ACRX_CMD_MODAL, placeLinkedPosition);
    acedRegCmds->addCommand(group, L"TESTLINKS", L"TESTLINKS", ACRX_CMD_MODAL, showLinks);
    acedRegCmds->addCommand(group, L"TESTFAULTY", L"TESTFAULTY", ACRX_CMD_MODAL, reportFaultyOnOpen);
    acedRegCmds->addCommand(group, L"TESTREBUILD", L"TESTREBUILD", ACRX_CMD_MODAL, rebuildLinks);
    acDocManager->addReactor(&faultyOnOpen);
}

void removePositionLinkTestCommands()
{
    acDocManager->removeReactor(&faultyOnOpen);
}
