#pragma once
// Test commands that give a bar shape its segment labels and links, as the position commands do,
// and show its totals and what its labels say.
#include "rx/Adesk.h"

class QZTRPosHeraus;

void addSegmentLabelTestCommands(const ACHAR* group);
// Gives the shape (in the drawing, open for write) one segment label per segment, the link reactor
// and the place in the position container, as the position commands give a new shape; false when
// one of them could not be made.
bool completePosition(QZTRPosHeraus& shape);
// The same at the drawing scale, and says so.
void labelShape(QZTRPosHeraus& shape, int scale, const wchar_t* how);
