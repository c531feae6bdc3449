#pragma once
// The commands of the group "QZTRKOBAR_InfoUI": each with its global name, its local name from the
// translation database and its flags.

void registerInfoCommands();
void removeInfoCommands();
