/*
 * Keeps one counter for the program; callers compare two readings of it.
 */
#include "rx/LastingWork.h"

namespace {
unsigned long done = 0;
}

void noteLastingWork() noexcept
{
    ++done;
}

unsigned long lastingWorkDone() noexcept
{
    return done;
}
