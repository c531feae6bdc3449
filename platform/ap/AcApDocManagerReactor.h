#pragma once
#include "ap/AcAp.h"
#include "rx/AcRxObject.h"

class AcApDocument;

// Hears the document manager. Opening or creating a drawing: documentCreateStarted,
// documentCreated, then the activation (documentToBeDeactivated of the one before,
// documentToBeActivated, documentBecameCurrent, documentActivated). Closing:
// documentToBeDestroyed, the activation of the next document, documentDestroyed.
class AcApDocManagerReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcApDocManagerReactor);

    virtual void documentCreateStarted(AcApDocument* doc) {}
    virtual void documentCreated(AcApDocument* doc) {}
    virtual void documentToBeDestroyed(AcApDocument* doc) {}
    virtual void documentDestroyed(const ACHAR* fileName) {}
    virtual void documentLockModeWillChange(AcApDocument* doc, AcAp::DocLockMode myCurrentMode,
                                            AcAp::DocLockMode myNewMode, AcAp::DocLockMode currentMode,
                                            const ACHAR* globalCmdName)
    {
    }
    virtual void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                         AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                         const ACHAR* globalCmdName)
    {
    }
    virtual void documentBecameCurrent(AcApDocument* doc) {}
    virtual void documentToBeActivated(AcApDocument* doc) {}
    virtual void documentToBeDeactivated(AcApDocument* doc) {}
    virtual void documentActivated(AcApDocument* doc) {}
};
