#pragma once
#include "db/UndoHistory.h"

#include <optional>

class AcDbDatabase;

// Whether a drawing differs from the one it came as (opened or made) or was last saved as: where
// its undo history stands now against where it stood then (UndoHistory::standing), as an editor
// keeps a clean mark. Work taken back, a command that left nothing behind and U back to the mark
// are no change; a change no undo group holds always is, and so is what the command under way
// changed so far. CLOSE asks to save a drawing that changed. What is done to it before it has come
// in is no change of the user's.
class DrawingChanges {
public:
    explicit DrawingChanges(AcDbDatabase* database);

    bool changed() const;
    // The drawing as it is now is the one on disk (saved).
    void forget();
    // The drawing as it is now is the one the user starts from; later calls change nothing.
    void cameIn()
    {
        if (comingIn_)
            forget();
        comingIn_ = false;
    }

private:
    AcDbDatabase* database_;
    // Where the history stood; none when the drawing saved was one that the command under way had
    // changed, which no standing holds.
    std::optional<UndoHistory::Standing> mark_;
    bool comingIn_ = true;
};
