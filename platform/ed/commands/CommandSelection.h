#pragma once
// The entities a host command works on. What a command selects becomes its current selection
// (acedGetCurrentSelectionSet), so that the entities it edits can tell what else it edits. An
// answer of Escape (RTCAN) marks the running command as cancelled.
#include "db/AcDbObjectId.h"
#include "db/resbuf.h"
#include "ge/AcGePoint3d.h"

#include <functional>
#include <string>

namespace CommandSelection {

// "Select objects:", or the pick-first set when there is one (the command uses it up). For a
// command that edits what it selects, entities on locked layers are left out and the user told
// how many were; one that only reads them (COPYCLIP) takes them.
// RTNORM with at least one entity, RTNONE when nothing was selected, RTCAN.
enum class Use { kEdit, kRead };
int select(AcDbObjectIdArray& ids, Use use = Use::kEdit);
// Asks the prompt until Enter; hands over each answer that is a selection (the script forms of
// SelectionAnswer) with the entities it took, those on locked layers left out (the user is told).
// RTNORM, or RTCAN.
using SelectionHandler = std::function<void(const std::wstring& answer, const AcDbObjectIdArray& taken)>;
int askUntilEnter(const ACHAR* prompt, const SelectionHandler& handle);
// One entity, asked again after a pick that hits nothing. RTNORM with the entity and the picked
// point (world coordinates), RTNONE for Enter, RTCAN.
int pickOne(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d& point);
// Makes the entities the running command's current selection.
void publish(const AcDbObjectIdArray& ids);
// Adds the entity to the running command's current selection, which the first addition starts
// when the command published none.
void publishAdded(AcDbObjectId id);

} // namespace CommandSelection
