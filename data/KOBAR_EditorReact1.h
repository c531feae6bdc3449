#pragma once
// Watches every command: gives back the snap angle a command found when it started (label
// commands turn it for their input), and drops the cached drawing settings after commands that
// may have replaced the drawing's settings object behind the cache (U, and any cancelled command
// except OPEN).
#include "EditorReactorLink.h"

#include "ed/AcEditorReactor.h"

class AcEditor;

class KOBAR_EditorReact1 : public AcEditorReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_EditorReact1);

    explicit KOBAR_EditorReact1(bool autoAttach = false);
    ~KOBAR_EditorReact1() override;

    void commandCancelled(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;
    void commandFailed(const ACHAR* cmdStr) override;
    void commandWillStart(const ACHAR* cmdStr) override;

    virtual void attach() { link_.attach(); }
    virtual void detach() { link_.detach(); }
    // The host's editor, or null when there is none.
    virtual AcEditor* subject() const { return EditorReactorLink::subject(); }
    virtual bool isAttached() const { return link_.isAttached(); }

private:
    void restoreSnapAngle(const ACHAR* cmdStr);

    EditorReactorLink link_{*this};
    // Nothing is given back before the first command start this reactor heard.
    bool hasSnapAngle_ = false;
    double snapAngle_ = 0.0;
};
