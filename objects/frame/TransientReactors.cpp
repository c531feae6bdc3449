#include "TransientReactors.h"

#include "QZTRDrawSpaceReactor.h"
#include "QZTRViewportReactor.h"

#include <memory>

namespace {
std::unique_ptr<QZTRDrawSpaceReactor> theDrawSpaceReactor;
std::unique_ptr<QZTRViewportReactor> theViewportReactor;
} // namespace

void createTransientReactors()
{
    theDrawSpaceReactor = std::make_unique<QZTRDrawSpaceReactor>();
    theViewportReactor = std::make_unique<QZTRViewportReactor>();
}

void deleteTransientReactors()
{
    theViewportReactor.reset();
    theDrawSpaceReactor.reset();
}

QZTRDrawSpaceReactor* drawSpaceReactor()
{
    return theDrawSpaceReactor.get();
}

QZTRViewportReactor* viewportReactor()
{
    return theViewportReactor.get();
}
