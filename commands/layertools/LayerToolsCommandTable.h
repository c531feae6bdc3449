#pragma once
// The commands of the group "QZTRKOBAR_LayertoolUI": each with its global name, its local name
// from the translation database and its flags. All run transparently, inside another command's
// prompt too; those that select take the pick-first set.

// Registers every command of the table in table order; the local names come from the service
// (the global name when there is no service or no translation).
void registerLayerToolsCommands();
void removeLayerToolsCommands();
