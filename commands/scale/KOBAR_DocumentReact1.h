#pragma once
// Brings the panes to the drawing that becomes the current one (and builds them at the first).
#include "DocManagerReactorLink.h"

#include "ap/AcApDocManagerReactor.h"

class KOBAR_EditorReact2;

class KOBAR_DocumentReact1 : public AcApDocManagerReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_DocumentReact1);

    // Attached to the document manager when asked and when there is one. A drawing that closes is
    // forgotten by the module's editor reactor, when there is one, before it goes.
    explicit KOBAR_DocumentReact1(bool autoAttach = false, KOBAR_EditorReact2* commands = nullptr);

    void documentActivated(AcApDocument* doc) override;
    void documentToBeDestroyed(AcApDocument* doc) override;

private:
    DocManagerReactorLink link_{*this};
    KOBAR_EditorReact2* commands_;
};
