#pragma once
#include "ed/AcEdInputContextReactor.h"

#include <functional>
#include <vector>

// A document's input: where its input context reactors are added.
class AcEdInputPointManager {
public:
    Acad::ErrorStatus addInputContextReactor(AcEdInputContextReactor* reactor);
    Acad::ErrorStatus removeInputContextReactor(AcEdInputContextReactor* reactor);
    bool hasInputContextReactor(const AcEdInputContextReactor* reactor) const;

    // The editor's side: tells every reactor, in the order they were added.
    void notify(const std::function<void(AcEdInputContextReactor&)>& event);

private:
    std::vector<AcEdInputContextReactor*> reactors_;
};

// The input point manager of the current document, or nullptr without one.
AcEdInputPointManager* currentInputPointManager();
// Tells the input context reactors of the current document (when there is one).
void notifyInputContext(const std::function<void(AcEdInputContextReactor&)>& event);
