#pragma once
// Commands of the objects' test module that give a bar shape its segment labels and links, as the
// position commands do, and show what the labels say.
#include "rx/Adesk.h"

void registerSegmentLabelTestCommands(const ACHAR* group);
