#pragma once
#include "db/AcDbObjectId.h"
#include "rx/Acad.h"

class AcDbDatabase;

// The named layer states of a drawing: which of its layers were on and which were frozen, saved
// under a name and given back to the layers later. Each state is an xrecord of the layer-states
// dictionary (the entry "ACAD_LAYERSTATES" of the layer table's extension dictionary), so that
// states are filed, undone and cloned as any xrecord is. A state holds the mask it was saved with
// (group 91), then for each layer its id (group 330) followed by its flags (group 90).
class AcDbLayerStateManager {
public:
    // What a state keeps of each layer.
    enum LayerStateMask : Adesk::UInt32 {
        kNone = 0x0,
        kOn = 0x1,
        kFrozen = 0x2,
    };
    // A layer's flags in a state. Frozen lies inside 0xFFF2, the bits that make a layer not
    // shown at a restore; off lies outside them.
    static constexpr Adesk::Int32 kStateLayerOff = 0x1;
    static constexpr Adesk::Int32 kStateLayerFrozen = 0x2;
    static constexpr const ACHAR* kLayerStatesDictionaryKey = L"ACAD_LAYERSTATES";

    explicit AcDbLayerStateManager(AcDbDatabase* database) : database_(database) {}

    AcDbDatabase* getDatabase() const { return database_; }

    bool hasLayerState(const ACHAR* name) const;
    // Keeps what the mask names of every layer of the drawing under the name. eInvalidInput for
    // an empty name or a mask that keeps nothing, eDuplicateKey when a state has the name already.
    Acad::ErrorStatus saveLayerState(const ACHAR* name, Adesk::UInt32 mask);
    // Gives each layer the state kept; only layers that differ are changed. Layers erased since or
    // made later are left alone, and the current layer stays thawed. eKeyNotFound without a
    // state of that name.
    Acad::ErrorStatus restoreLayerState(const ACHAR* name);
    // eKeyNotFound without a state of that name.
    Acad::ErrorStatus deleteLayerState(const ACHAR* name);
    // eKeyNotFound without a state of the old name, eDuplicateKey when one has the new name,
    // eInvalidInput for an empty new name.
    Acad::ErrorStatus renameLayerState(const ACHAR* oldName, const ACHAR* newName);
    // The dictionary of the states; null when the drawing has none, unless asked to make it.
    AcDbObjectId layerStatesDictionaryId(bool createIfNotPresent = false);

private:
    AcDbObjectId stateId(const ACHAR* name) const;

    AcDbDatabase* database_;
};
