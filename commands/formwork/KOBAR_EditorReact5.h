#pragma once
// Prepares the drawing for the host's dimension commands while the current dimension style is a
// program style: its layer is current and the dimension scale follows the drawing scale; the
// layer that was current comes back when the command ends.
#include "EditorReactorLink.h"

#include "db/AcDbObjectId.h"
#include "ed/AcEditorReactor.h"

#include <cstdint>

class KOBAR_EditorReact5 : public AcEditorReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_EditorReact5);

    // Attached to the host's editor when asked; detached when it goes.
    explicit KOBAR_EditorReact5(bool autoAttach = false);

    void commandWillStart(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;
    void commandCancelled(const ACHAR* cmdStr) override;
    void commandFailed(const ACHAR* cmdStr) override;

    void attach() { link_.attach(); }
    void detach() { link_.detach(); }
    static AcEditor* subject() { return EditorReactorLink::subject(); }
    bool isAttached() const { return link_.isAttached(); }

private:
    // When the outermost dimension command ends.
    void restoreLayer(const ACHAR* cmdStr);

    EditorReactorLink link_{*this};
    AcDbObjectId savedLayerId_;
    AcDbObjectId layerId_;
    int16_t dimCunit_ = 0;
    bool layerSwitched_ = false;
    int watchedDepth_ = 0;
};
