#pragma once
// The commands of the group "QZTRKOBAR_ScaleUI", each with its global name, its local name from
// the translation database and its flags.

void registerScaleCommands();
void removeScaleCommands();
