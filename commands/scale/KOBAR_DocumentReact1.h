#pragma once
// Brings the panes to the drawing that becomes the current one (and builds them at the first).
#include "DocManagerReactorLink.h"

#include "ap/AcApDocManagerReactor.h"

class KOBAR_DocumentReact1 : public AcApDocManagerReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_DocumentReact1);

    // Attached to the document manager when asked and when there is one.
    explicit KOBAR_DocumentReact1(bool autoAttach = false);

    void documentActivated(AcApDocument* doc) override;

private:
    DocManagerReactorLink link_{*this};
};
