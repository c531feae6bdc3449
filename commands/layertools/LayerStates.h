#pragma once
// The layer states the layer tools keep in the drawing's layer-state manager: the history ring
// "QZTR_Layerstatus_1" (the newest) to "QZTR_Layerstatus_20", the state "QZTR_Layerstatus_Temp"
// that lives during one step through the ring, and the user's own "QZTR_Layerstatus".
#include "db/AcDbLayerStateManager.h"
#include "mfc/CString.h"

class AcDbDatabase;

inline constexpr int kHistorySize = 20;
inline constexpr const wchar_t* kSteppingStateName = L"QZTR_Layerstatus_Temp";
inline constexpr const wchar_t* kUserStateName = L"QZTR_Layerstatus";
// Every state keeps which layers are on and which are frozen.
inline constexpr Adesk::UInt32 kLayerStateMask = AcDbLayerStateManager::kOn | AcDbLayerStateManager::kFrozen;

// The name of a slot of the ring, from 1.
CString historyStateName(int slot);

// The working drawing; null when there is none.
AcDbDatabase* workingDrawing();

// Whether restoring the state thaws a layer that is frozen now, which then needs a regeneration.
bool stateThawsFrozenLayer(AcDbLayerStateManager& states, const wchar_t* name);
