#pragma once
// Work that stays done whatever runs short after it: a file written whole, a drawing opened or
// closed, a module loaded and set up, or unloaded. Counted, so that whoever runs a line or a
// command can tell memory running short after its work from memory running short before it. Takes
// no memory.
void noteLastingWork() noexcept;
unsigned long lastingWorkDone() noexcept;
