#pragma once
// Prepares each drawing that becomes active: converts what older generations of the application
// left in it, loads its settings and collects its drawing spaces. Drops the cached settings when
// another document becomes current.
#include "ap/AcApDocManagerReactor.h"

class AcApDocManager;

class KOBAR_DocumentReact3 : public AcApDocManagerReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_DocumentReact3);

    explicit KOBAR_DocumentReact3(bool autoAttach = false);
    ~KOBAR_DocumentReact3() override;

    void documentActivated(AcApDocument* doc) override;
    void documentBecameCurrent(AcApDocument* doc) override;
    void documentCreated(AcApDocument* doc) override;

    virtual void attach();
    virtual void detach();
    virtual AcApDocManager* subject() const;
    virtual bool isAttached() const { return attached_; }

private:
    bool attached_ = false;
};
