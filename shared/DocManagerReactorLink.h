#pragma once
// A document-manager reactor's link to the host's document manager: attached at most once and
// detached again, so that a reactor that goes away is never called after it.
class AcApDocManager;
class AcApDocManagerReactor;

class DocManagerReactorLink {
public:
    explicit DocManagerReactorLink(AcApDocManagerReactor& reactor) : reactor_(reactor) {}
    ~DocManagerReactorLink() { detach(); }
    DocManagerReactorLink(const DocManagerReactorLink&) = delete;
    DocManagerReactorLink& operator=(const DocManagerReactorLink&) = delete;

    void attach();
    void detach();
    // The host's document manager, or null when there is none.
    static AcApDocManager* subject();
    bool isAttached() const { return attached_; }

private:
    AcApDocManagerReactor& reactor_;
    bool attached_ = false;
};
