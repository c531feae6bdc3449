/*
 * Keeps the five reactors in file-local owning pointers that one call fills and another empties,
 * while the accessors lend raw pointers that callers must neither delete nor use after the
 * teardown.
 */
#include "TransientReactors.h"

#include "QZTRCoordReactor.h"
#include "QZTRDrawSpaceReactor.h"
#include "QZTRHkoteReactor.h"
#include "QZTRHpointReactor.h"
#include "QZTRViewportReactor.h"

#include <memory>

namespace {
std::unique_ptr<QZTRDrawSpaceReactor> theDrawSpaceReactor;
std::unique_ptr<QZTRViewportReactor> theViewportReactor;
std::unique_ptr<QZTRHkoteReactor> theHkoteReactor;
std::unique_ptr<QZTRHpointReactor> theHpointReactor;
std::unique_ptr<QZTRCoordReactor> theCoordReactor;
} // namespace

void createTransientReactors()
{
    // A second call replaces each reactor and deletes the one before it, so pointers fetched
    // earlier dangle.
    theDrawSpaceReactor = std::make_unique<QZTRDrawSpaceReactor>();
    theViewportReactor = std::make_unique<QZTRViewportReactor>();
    theHkoteReactor = std::make_unique<QZTRHkoteReactor>();
    theHpointReactor = std::make_unique<QZTRHpointReactor>();
    theCoordReactor = std::make_unique<QZTRCoordReactor>();
}

void deleteTransientReactors()
{
    // Reverse order of creation; reset() nulls the pointer before deleting, so an accessor called
    // from a reactor's destructor already returns null for that reactor.
    theCoordReactor.reset();
    theHpointReactor.reset();
    theHkoteReactor.reset();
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

QZTRHkoteReactor* hkoteReactor()
{
    return theHkoteReactor.get();
}

QZTRHpointReactor* hpointReactor()
{
    return theHpointReactor.get();
}

QZTRCoordReactor* coordReactor()
{
    return theCoordReactor.get();
}
