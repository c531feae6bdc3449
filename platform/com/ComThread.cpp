/*
 * Counts COM initialisations per thread: the first CoInitialize answers S_OK, nested ones S_FALSE,
 * and surplus CoUninitialize calls do nothing.
 */
#include "com/ComBase.h"

namespace {
thread_local int comInitializations = 0;
} // namespace

HRESULT CoInitialize(LPVOID /*reserved*/)
{
    return comInitializations++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if (comInitializations > 0)
        --comInitializations;
}

bool isComInitialized()
{
    return comInitializations > 0;
}
