#pragma once
#include "db/UndoHistory.h"

class AcDbDatabase;

// Whether a drawing differs from the one it came as (opened or made) or was last saved as: where
// its undo history stands now against where it stood then (UndoHistory::standing), as an editor
// keeps a clean mark. Work taken back, a command that left nothing behind and U back to the mark
// are no change; a change no undo group holds always is. CLOSE asks to save a drawing that
// changed. What is done to it before it has come in is no change of the user's.
class DrawingChanges {
public:
    explicit DrawingChanges(AcDbDatabase* database);

    bool changed() const { return standing() != mark_; }
    // The drawing as it is now is the one on disk (saved).
    void forget() { mark_ = standing(); }
    // The drawing as it is now is the one the user starts from; later calls change nothing.
    void cameIn()
    {
        if (comingIn_)
            forget();
        comingIn_ = false;
    }

private:
    UndoHistory::Standing standing() const;

    AcDbDatabase* database_;
    UndoHistory::Standing mark_;
    bool comingIn_ = true;
};
