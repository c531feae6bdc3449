#pragma once
// The object module's reactor on the host's document manager. It follows no document event of its
// own; it is there so that the module is known to the document manager from its start to its
// unloading.
#include "ap/AcApDocManagerReactor.h"

class AcApDocManager;

class KOBAR_DocumentReact2 : public AcApDocManagerReactor {
public:
    // Attached to the document manager when asked and when there is one.
    explicit KOBAR_DocumentReact2(bool autoAttach = false);
    ~KOBAR_DocumentReact2() override;

    void attach();
    void detach();
    AcApDocManager* subject() const;
    bool isAttached() const { return attached_; }

private:
    bool attached_ = false;
};
