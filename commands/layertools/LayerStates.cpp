/*
 * Supplies the slot names and the working drawing to the layer commands, and tells in advance
 * whether restoring a state will thaw anything. For that it reads the state's xrecord from the
 * layer-state dictionary and compares its flags with the layers as they are now.
 */
#include "LayerStates.h"

#include "NumberText.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

namespace {

constexpr short kLayerGroup = 330;
constexpr short kFlagsGroup = 90;
// The flags of a layer that the state leaves not shown: any of these bits set keeps it frozen.
constexpr Adesk::Int32 kNotThawedFlags = 0xFFF2;
constexpr Adesk::Int32 kLowWord = 0xFFFF;

// A layer that cannot be opened, or that is not in this drawing's own layer table, counts as not
// frozen and so asks for no regeneration.
bool isFrozenLayerOf(AcDbDatabase* database, AcDbObjectId id)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    return layer.openStatus() == Acad::eOk && layer->ownerId() == database->layerTableId() && layer->isFrozen();
}

} // namespace

CString historyStateName(int slot)
{
    return L"QZTR_Layerstatus_" + intToString(slot);
}

AcDbDatabase* workingDrawing()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// Has to be asked before the state is restored: afterwards the layers are no longer frozen and the
// answer would be false. A state that is missing or cannot be read gives false.
bool stateThawsFrozenLayer(AcDbLayerStateManager& states, const wchar_t* name)
{
    if (!states.hasLayerState(name))
        return false;
    const AcDbObjectId dictionaryId = states.layerStatesDictionaryId(false);
    if (dictionaryId.isNull())
        return false;
    resbuf* items = nullptr;
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
        AcDbObjectId stateId;
        if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(name, stateId) != Acad::eOk)
            return false;
        dictionary.close();
        AcDbObjectPointer<AcDbXrecord> state(stateId, AcDb::kForRead);
        if (state.openStatus() != Acad::eOk || state->rbChain(&items) != Acad::eOk)
            return false;
    }
    AcDbDatabase* database = states.getDatabase();
    bool thaws = false;
    AcDbObjectId layerId;
    // The items come in sequence, a layer's id before its flags, so layerId holds the layer to
    // which the next flags belong. Flags 5 leave 0 under the mask and the layer is looked up;
    // flags 2 leave 2 and it is passed over. The first layer found thawing ends the search.
    for (const resbuf* item = items; item != nullptr && !thaws; item = item->rbnext) {
        if (item->restype == kLayerGroup)
            acdbGetObjectId(layerId, item->resval.rlname);
        else if (item->restype == kFlagsGroup && (item->resval.rlong & kLowWord & kNotThawedFlags) == 0)
            thaws = isFrozenLayerOf(database, layerId);
    }
    // rbChain hands the list over to its caller, who has to free it.
    acutRelRb(items);
    return thaws;
}
