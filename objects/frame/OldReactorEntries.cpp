#include "OldReactorEntries.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

namespace {

struct OldReactorEntry {
    // The objects of this class (and its subclasses) carried it.
    const wchar_t* objectClass;
    // The entry's key, the class name of the reactor object.
    const wchar_t* key;
};

// Tested in this order. The classes are looked up by name, so that a class this build does not
// have yet tests nothing.
constexpr OldReactorEntry kOldReactorEntries[] = {
    {L"QZTRAusLinie", L"QZTRAusLinieReact"},
    {L"QZTRAusRand", L"QZTRAusRandReact"},
    {L"QZTRAusRasterFrei", L"QZTRAusRasterFreiReact"},
    {L"QZTRAusSchnitt", L"QZTRAusSchnittReact"},
    {L"QZTRAusSchnittSingle", L"QZTRAusSchnittSingleReact"},
    {L"QZTRBezVerlegt", L"QZTRBezVerlegtReact"},
    {L"QZTRMarkKamm", L"QZTRMarkKammReact"},
    {L"QZTRMarkLinie", L"QZTRMarkLinieReact"},
    {L"QZTRMarkSpinne", L"QZTRMarkSpinneReact"},
    {L"QZTRMarkSpinneSingle", L"QZTRMarkSpinneSingleReact"},
    {L"QZTRMarkStrich", L"QZTRMarkStrichReact"},
    {L"QZTRPosVerlegt", L"QZTRPosVerlegtReact"},
    {L"QZTRDivVerlegt", L"QZTRDivVerlegtReact"},
    {L"QZTRMatte", L"QZTRMatteReact"},
};

} // namespace

void removeOldReact(AcDbObject* object)
{
    if (object == nullptr || object->extensionDictionary().isNull())
        return;
    AcDbObjectIdArray removed;
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(object->extensionDictionary(), AcDb::kForWrite);
        if (dictionary.openStatus() != Acad::eOk)
            return;
        for (const OldReactorEntry& entry : kOldReactorEntries) {
            const AcRxClass* objectClass = acrxFindClass(entry.objectClass);
            AcDbObjectId reactorId;
            if (objectClass != nullptr && object->isKindOf(objectClass) &&
                dictionary->remove(entry.key, reactorId) == Acad::eOk)
                removed.append(reactorId);
        }
    }
    for (const AcDbObjectId& reactorId : removed) {
        object->removePersistentReactor(reactorId);
        AcDbObjectPointer<AcDbObject> reactor(reactorId, AcDb::kForWrite);
        if (reactor.openStatus() == Acad::eOk)
            reactor->erase();
    }
}
