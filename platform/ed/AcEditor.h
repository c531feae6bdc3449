#pragma once
#include "ed/AcEditorReactor.h"

#include <functional>
#include <vector>

// The editor as modules find it: the system registry's "AcEditor" entry, where editor reactors
// are added. Reactors hear events in the order they were added; a reactor may add or remove
// reactors (itself too) while it hears one.
class AcEditor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEditor);

    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);
    bool hasReactor(const AcEditorReactor* reactor) const;

    // The host's side: tells every reactor.
    void notify(const std::function<void(AcEditorReactor&)>& event);

private:
    std::vector<AcEditorReactor*> reactors_;
};

AcEditor* acedEditorPtr();
#define acedEditor acedEditorPtr()
