#include "ObjectsModuleState.h"

namespace {
bool stretchActive = false;
}

bool isStretchActive()
{
    return stretchActive;
}

void setStretchActive(bool active)
{
    stretchActive = active;
}
