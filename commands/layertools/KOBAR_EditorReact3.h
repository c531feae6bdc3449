#pragma once
// Regenerates the drawing when a command ends inside which a layer command thawed layers.
#include "EditorReactorLink.h"

#include "ed/AcEditorReactor.h"

class KOBAR_EditorReact3 : public AcEditorReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_EditorReact3);

    // Attached to the host's editor when asked; detached when it goes.
    explicit KOBAR_EditorReact3(bool autoAttach = false);

    void commandWillStart(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;

private:
    EditorReactorLink link_{*this};
};
