#pragma once
// Work the host does while no command runs, or while a command waits: what outside programs (a
// printer's spooler) finish after the call that started them has returned. It runs in the order
// posted, on the host's thread, when a command sleeps and after each command.
#include "win/WinTypes.h"

#include <functional>

void postHostIdleWork(std::function<void()> work);
// Runs the work posted so far (and what it posts in turn).
void runHostIdleWork();

// Lets the host's idle work run, then waits the milliseconds, scaled by the sleep scale.
void Sleep(DWORD milliseconds);
// 1 by default; a test sets 0 so that bounded waits run through their checks at once.
void setSleepScale(double scale);
// The milliseconds the host was asked to wait so far, before the sleep scale: how long a user
// would have watched it wait.
unsigned long long sleptMilliseconds();
