#pragma once
// The object module's reactor on the host's document manager. It follows no document event of its
// own; it is there so that the module is known to the document manager from its start to its
// unloading.
#include "DocManagerReactorLink.h"

#include "ap/AcApDocManagerReactor.h"

class KOBAR_DocumentReact2 : public AcApDocManagerReactor {
public:
    // Attached to the document manager when asked and when there is one.
    explicit KOBAR_DocumentReact2(bool autoAttach = false);

    void attach() { link_.attach(); }
    void detach() { link_.detach(); }
    AcApDocManager* subject() const { return DocManagerReactorLink::subject(); }
    bool isAttached() const { return link_.isAttached(); }

private:
    DocManagerReactorLink link_{*this};
};
