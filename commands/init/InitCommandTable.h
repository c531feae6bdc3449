#pragma once
// The commands of the group "QZTRKOBAR_InitUI": each under its global name, which is also its local
// name in every language, and modal.
void registerInitCommands();
void removeInitCommands();
