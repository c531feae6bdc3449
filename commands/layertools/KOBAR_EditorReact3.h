#pragma once
// Regenerates the drawing when a command ends inside which a layer command thawed layers.
#include "EditorReactorLink.h"

#include "ed/AcEditorReactor.h"

class AcEditor;

class KOBAR_EditorReact3 : public AcEditorReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_EditorReact3);

    explicit KOBAR_EditorReact3(bool autoAttach = false);
    ~KOBAR_EditorReact3() override;

    void commandWillStart(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;

    void attach() { link_.attach(); }
    void detach() { link_.detach(); }
    // The host's editor, or null when there is none.
    AcEditor* subject() const { return EditorReactorLink::subject(); }
    bool isAttached() const { return link_.isAttached(); }

private:
    EditorReactorLink link_{*this};
};
