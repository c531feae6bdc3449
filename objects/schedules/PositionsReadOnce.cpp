#include "PositionsReadOnce.h"

namespace {
PositionsReadOnce* livingNow = nullptr;
} // namespace

PositionsReadOnce::PositionsReadOnce() : before_(livingNow)
{
    livingNow = this;
}

PositionsReadOnce::~PositionsReadOnce()
{
    livingNow = before_;
}

PositionsReadOnce* PositionsReadOnce::living()
{
    return livingNow;
}
