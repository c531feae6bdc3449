/*
 * Holds one flag, not a count: several shortages before a take are told once.
 */
#include "rx/SwallowedShortage.h"

namespace {
bool noted = false;
}

void noteSwallowedShortage()
{
    noted = true;
}

bool takeSwallowedShortage()
{
    const bool was = noted;
    noted = false;
    return was;
}
