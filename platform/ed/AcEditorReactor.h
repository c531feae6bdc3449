#pragma once
#include "rx/AcRxObject.h"

// Hears the editor's command events. Every event carries the command's global name, in capitals.
class AcEditorReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEditorReactor);

    virtual void commandWillStart(const ACHAR* cmdStr) {}
    virtual void commandEnded(const ACHAR* cmdStr) {}
    virtual void commandCancelled(const ACHAR* cmdStr) {}
    virtual void commandFailed(const ACHAR* cmdStr) {}
    virtual void unknownCommand(const ACHAR* cmdStr) {}
    virtual void layoutSwitched(const ACHAR* newLayoutName) {}
};
