#pragma once
// An editor reactor's link to the host's editor: attached at most once and detached again, so
// that a reactor that goes away is never called after it.
class AcEditor;
class AcEditorReactor;

class EditorReactorLink {
public:
    explicit EditorReactorLink(AcEditorReactor& reactor) : reactor_(reactor) {}
    ~EditorReactorLink() { detach(); }
    EditorReactorLink(const EditorReactorLink&) = delete;
    EditorReactorLink& operator=(const EditorReactorLink&) = delete;

    void attach();
    void detach();
    // The host's editor, or null when there is none.
    static AcEditor* subject();
    bool isAttached() const { return attached_; }

private:
    AcEditorReactor& reactor_;
    bool attached_ = false;
};
