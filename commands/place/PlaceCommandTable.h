#pragma once
// The commands of the group "QZTRKOBAR_PlaceUI": each with its global name, its local name from
// the translation database and its flags.

// Registers every command of the table in table order; the local names come from the service
// (the global name when there is no service or no translation).
void registerPlaceCommands();
void removePlaceCommands();
// The command is part of the module: what sends it (a double-click editor) may be installed.
bool isPlaceCommand(const wchar_t* globalName);
