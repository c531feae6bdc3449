#pragma once
// Holds the active drawing space to the drawing settings at the end of every command in model
// space, and brings the panes up to date.
#include "EditorReactorLink.h"

#include "db/AcDbObjectId.h"
#include "ed/AcEditorReactor.h"

class AcDbDatabase;

class KOBAR_EditorReact2 : public AcEditorReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_EditorReact2);

    // Attached to the host's editor when asked; detached when it goes.
    explicit KOBAR_EditorReact2(bool autoAttach = false);

    void commandWillStart(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;
    void commandCancelled(const ACHAR* cmdStr) override;
    void commandFailed(const ACHAR* cmdStr) override;

    // The drawing closes: the space remembered of it is gone with it.
    void forgetDrawing(const AcDbDatabase* drawing);

private:
    void commandStopped();

    EditorReactorLink link_{*this};
    // The space active when the running command started; null when none was.
    AcDbObjectId spaceAtStart_;
};
