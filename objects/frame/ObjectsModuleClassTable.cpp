/*
 * Registers the module's runtime classes with the host and takes them away again, both driven by
 * one ordered table. An entry holds two function pointers for a class, one that runs its rxInit
 * and one that reads its descriptor. Registration walks the table from front to back and then
 * builds the class hierarchy once; deletion walks it from back to front. A further class needs its
 * header and one entry here, and the place of that entry decides when the class is registered and
 * deleted.
 */
#include "ObjectsModuleClassTable.h"

#include "KOBAR_DatabaseReact1.h"
#include "KOBAR_EditorReact4.h"
#include "LegacyDistributionRecords.h"
#include "QZTRAus.h"
#include "QZTRAusLinie.h"
#include "QZTRAusMulti.h"
#include "QZTRAusRand.h"
#include "QZTRAusRandLinear.h"
#include "QZTRAusRandRadial.h"
#include "QZTRAusRaster.h"
#include "QZTRAusRasterFrei.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittLinear.h"
#include "QZTRAusSchnittRadial.h"
#include "QZTRAusSchnittSingle.h"
#include "QZTRBezHeraus.h"
#include "QZTRBezVerlegt.h"
#include "QZTRBezVerlegtReact.h"
#include "QZTRBiegeListe.h"
#include "QZTRBlockMark.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"
#include "QZTRCoordReactor.h"
#include "QZTRDeltaListe.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRDivVerlegtReact.h"
#include "QZTRDrawSpace.h"
#include "QZTRDrawSpaceReactor.h"
#include "QZTRHkote.h"
#include "QZTRHkoteReactor.h"
#include "QZTRHpoint.h"
#include "QZTRHpointReactor.h"
#include "QZTRLtext.h"
#include "LegacyMarkRecords.h"
#include "QZTRMark.h"
#include "QZTRMarkFrei.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkLinie.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneSingle.h"
#include "QZTRMarkStrich.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"
#include "QZTRMatteData.h"
#include "QZTRMatteListe.h"
#include "QZTRMatteMark.h"
#include "QZTRMatteReact.h"
#include "QZTRPaper.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosLaufmeter.h"
#include "QZTRPosVerlegt.h"
#include "QZTRPosVerlegtReact.h"
#include "QZTRScaledEntity.h"
#include "QZTRSlopeLines.h"
#include "QZTRStabListe.h"
#include "QZTRViewportReactor.h"

#include "rx/AcRxClass.h"

#include <iterator>

namespace {

// Both lambdas capture nothing, so they convert to the plain function pointers of
// ObjectsModuleClass and the table can be built at compile time. No class code runs at that point:
// the descriptor is read only when desc is called, so the table can exist before the classes are
// registered. The entry for QZTRMark, for example, is a pair that calls QZTRMark::rxInit() and
// QZTRMark::desc().
template <class T> constexpr ObjectsModuleClass entry()
{
    return {[] { T::rxInit(); }, [] { return T::desc(); }};
}

// The drawing format's order of the classes; each class that comes takes its place here.
constexpr ObjectsModuleClass kClasses[] = {
    entry<KOBAR_DatabaseReact1>(),
    entry<KOBAR_EditorReact4>(),
    entry<QZTRBezHeraus>(),
    entry<QZTRDeltaListe>(),
    entry<QZTRDivHeraus>(),
    entry<QZTRDivVerlegt>(),
    entry<QZTRPosHeraus>(),
    entry<QZTRPosHerausContainer>(),
    entry<QZTRPosLaenge>(),
    entry<QZTRPosLaufmeter>(),
    entry<QZTRPosVerlegt>(),
    entry<QZTRStabListe>(),
    entry<QZTRScaledEntity>(),
    entry<QZTRBiegeListe>(),
    entry<QZTRAus>(),
    entry<QZTRAusLinie>(),
    entry<QZTRAusMulti>(),
    entry<QZTRAusRand>(),
    entry<QZTRAusRandLinear>(),
    entry<QZTRAusRandRadial>(),
    entry<QZTRAusRaster>(),
    entry<QZTRAusRasterFrei>(),
    entry<QZTRAusSchnitt>(),
    entry<QZTRAusSchnittLinear>(),
    entry<QZTRAusSchnittRadial>(),
    entry<QZTRAusSchnittSingle>(),
    entry<QZTRBezVerlegt>(),
    entry<QZTRMark>(),
    entry<QZTRMarkFrei>(),
    entry<QZTRMarkKamm>(),
    entry<QZTRMarkLinie>(),
    entry<QZTRMarkSpinne>(),
    entry<QZTRMarkSpinneSingle>(),
    entry<QZTRMarkStrich>(),
    entry<QZTRPosHerausReact>(),
    entry<QZTRDivHerausReact>(),
    entry<QZTRMatte>(),
    entry<QZTRMatteContainer>(),
    entry<QZTRMatteData>(),
    entry<QZTRMatteListe>(),
    entry<QZTRMatteMark>(),
    entry<QZTRPosVerlegtReact>(),
    entry<QZTRDivVerlegtReact>(),
    entry<QZTRAusSchnittReact>(),
    entry<QZTRAusRandReact>(),
    entry<QZTRAusLinieReact>(),
    entry<QZTRAusSchnittSingleReact>(),
    entry<QZTRAusRasterFreiReact>(),
    entry<QZTRBezVerlegtReact>(),
    entry<QZTRMarkKammReact>(),
    entry<QZTRMarkSpinneReact>(),
    entry<QZTRMarkLinieReact>(),
    entry<QZTRMarkSpinneSingleReact>(),
    entry<QZTRMarkStrichReact>(),
    entry<QZTRMatteReact>(),
    entry<QZTRHkote>(),
    entry<QZTRHkoteReactor>(),
    entry<QZTRHpoint>(),
    entry<QZTRHpointReactor>(),
    entry<QZTRCoordPoint>(),
    entry<QZTRCoordPointList>(),
    entry<QZTRCoordReactor>(),
    entry<QZTRSlopeLines>(),
    entry<QZTRLtext>(),
    entry<QZTRBlockMark>(),
    entry<QZTRPaper>(),
    entry<QZTRDrawSpace>(),
    entry<QZTRDrawSpaceReactor>(),
    entry<QZTRViewportReactor>(),
};

} // namespace

// Has to run before installObjectsModuleMenus, which passes on the descriptors of fifteen of these
// classes.
void registerObjectsModuleClasses()
{
    for (const ObjectsModuleClass& registered : kClasses)
        registered.rxInit();
    // One call after the loop covers all the new classes. Until it has run, they are not linked
    // into the runtime's class tree, and tests such as isKindOf cannot rely on them.
    acrxBuildClassHierarchy();
}

void deleteObjectsModuleClasses()
{
    // The index is signed because i >= 0 would always hold for an unsigned one and the loop would
    // run past the front. It starts at the QZTRViewportReactor entry and ends at
    // KOBAR_DatabaseReact1; a class with a null descriptor is skipped.
    for (int i = static_cast<int>(std::size(kClasses)) - 1; i >= 0; --i)
        if (AcRxClass* descriptor = kClasses[i].desc())
            deleteAcRxClass(descriptor);
}
