/*
 * Reads and writes one number through an xrecord two levels below the drawing's named-objects
 * dictionary. Both ways look the record up by the same two keys. Reading never creates anything
 * and falls back to 0, while writing reuses a record that opens and otherwise adds it, with its
 * dictionary if need be.
 */
#include "BackPosition.h"

#include "LayerStates.h"

#include "SubDictionary.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kApplicationsKey = L"QZTR_Applikations";
constexpr const wchar_t* kLayerToolsKey = L"QZTR_Layertools";
// Group 90 carries a 32-bit integer, which is why the value travels in resval.rlong.
constexpr short kStepsGroup = 90;

AcDbObjectId recordId(AcDbDatabase* database)
{
    AcDbObjectPointer<AcDbDictionary> applications(
        subDictionaryId(database->namedObjectsDictionaryId(), kApplicationsKey), AcDb::kForRead);
    // Stays null when the dictionary or the entry is missing; opening a record with it then fails,
    // and the callers test for that.
    AcDbObjectId id;
    if (applications.openStatus() == Acad::eOk)
        applications->getAt(kLayerToolsKey, id);
    return id;
}

} // namespace

int readBackPosition(AcDbDatabase* database)
{
    AcDbObjectPointer<AcDbXrecord> record(recordId(database), AcDb::kForRead);
    resbuf* items = nullptr;
    if (record.openStatus() != Acad::eOk || record->rbChain(&items) != Acad::eOk)
        return 0;
    const int steps = items != nullptr && items->restype == kStepsGroup ? items->resval.rlong : 0;
    acutRelRb(items);
    // A stored 25 comes back as 20 and a stored -3 as 0, so callers can count ring slots with the
    // result.
    return std::clamp(steps, 0, kHistorySize);
}

void writeBackPosition(AcDbDatabase* database, int steps)
{
    resbuf item{};
    item.restype = kStepsGroup;
    item.resval.rlong = steps;
    AcDbObjectPointer<AcDbXrecord> record(recordId(database), AcDb::kForWrite);
    if (record.openStatus() == Acad::eOk) {
        record->setFromRbChain(item);
        return;
    }
    AcDbObjectPointer<AcDbDictionary> applications(
        subDictionaryId(database->namedObjectsDictionaryId(), kApplicationsKey, true), AcDb::kForWrite);
    if (applications.openStatus() != Acad::eOk)
        return;
    record.create();
    record->setFromRbChain(item);
    AcDbObjectId id;
    applications->setAt(kLayerToolsKey, record.object(), id);
}
