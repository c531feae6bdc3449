/*
 * Keeps one process-wide list of reactors it does not own and passes each to the function that a
 * sender supplies.
 */
#include "rx/AcRxEventReactor.h"

#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_BUILTIN_DEFINE_MEMBERS(AcRxEventReactor, AcRxObject, nullptr, nullptr)
ACRX_BUILTIN_DEFINE_MEMBERS(AcRxEvent, AcRxObject, nullptr, nullptr)

void AcRxEvent::addReactor(AcRxEventReactor* reactor)
{
    if (reactor != nullptr && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end())
        reactors_.push_back(reactor);
}

void AcRxEvent::removeReactor(AcRxEventReactor* reactor)
{
    reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

void AcRxEvent::notify(const std::function<void(AcRxEventReactor&)>& event)
{
    // Handlers may change reactors_, so a copy is walked and the live list checked before each
    // call: if A removes a later B, B is skipped.
    const std::vector<AcRxEventReactor*> listeners = reactors_;
    for (AcRxEventReactor* reactor : listeners)
        if (std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end())
            event(*reactor);
}

AcRxEvent* acrxEventPtr()
{
    static AcRxEvent events;
    return &events;
}
