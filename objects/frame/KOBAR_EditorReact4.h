#pragma once
// Follows the host's commands for the object module: empties the service's per-command lists when
// a command starts, brings the lists up to date at the end of each outermost command and before the
// drawing is plotted or saved (ListUpdates.h), shows the layer of system number 1 while STRETCH
// runs (so that what lies on it can be stretched) and hides it again however STRETCH ends.
#include "EditorReactorLink.h"

#include "ed/AcEditorReactor.h"

class AcEditor;

class KOBAR_EditorReact4 : public AcEditorReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_EditorReact4);

    explicit KOBAR_EditorReact4(bool autoAttach = false);
    ~KOBAR_EditorReact4() override;

    void commandCancelled(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;
    void commandFailed(const ACHAR* cmdStr) override;
    void commandWillStart(const ACHAR* cmdStr) override;

    void attach() { link_.attach(); }
    void detach() { link_.detach(); }
    // The host's editor, or null when there is none.
    AcEditor* subject() const { return EditorReactorLink::subject(); }
    bool isAttached() const { return link_.isAttached(); }

private:
    EditorReactorLink link_{*this};
};
