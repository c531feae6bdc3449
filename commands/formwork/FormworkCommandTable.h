#pragma once
// The commands of the group "QZTRKOBAR_FormworkUI": each with its global name, its local name from
// the translation database and its flags.

// Registers every command of the table that has a handler, in table order; the local names come
// from the service (the global name when there is no service or no translation).
void registerFormworkCommands();
void removeFormworkCommands();
