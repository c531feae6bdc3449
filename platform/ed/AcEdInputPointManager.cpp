/*
 * Keeps a document's input context reactors as plain pointers, which it never deletes, and passes
 * events on to them. notifyInputContext() routes an event to the current document's manager and
 * drops it when there is no document.
 */
#include "ed/AcEdInputPointManager.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"

#include <algorithm>

Acad::ErrorStatus AcEdInputPointManager::addInputContextReactor(AcEdInputContextReactor* reactor)
{
    if (reactor == nullptr)
        return Acad::eNullObjectPointer;
    if (hasInputContextReactor(reactor))
        return Acad::eDuplicateKey;
    reactors_.push_back(reactor);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::removeInputContextReactor(AcEdInputContextReactor* reactor)
{
    auto found = std::find(reactors_.begin(), reactors_.end(), reactor);
    if (found == reactors_.end())
        return Acad::eKeyNotFound;
    reactors_.erase(found);
    return Acad::eOk;
}

bool AcEdInputPointManager::hasInputContextReactor(const AcEdInputContextReactor* reactor) const
{
    return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

void AcEdInputPointManager::notify(const std::function<void(AcEdInputContextReactor&)>& event)
{
    // The loop runs over a copy because a callback may add or remove reactors, which would
    // invalidate iterators into reactors_. The check before each call skips a reactor removed
    // during this event, which may already be deleted; one added meanwhile hears the next event
    // first.
    const std::vector<AcEdInputContextReactor*> listeners = reactors_;
    for (AcEdInputContextReactor* reactor : listeners)
        if (hasInputContextReactor(reactor))
            event(*reactor);
}

AcEdInputPointManager* currentInputPointManager()
{
    AcApDocument* document = acDocManager->curDocument();
    return document ? document->inputPointManager() : nullptr;
}

void notifyInputContext(const std::function<void(AcEdInputContextReactor&)>& event)
{
    if (AcEdInputPointManager* manager = currentInputPointManager())
        manager->notify(event);
}
