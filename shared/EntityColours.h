#pragma once
// An object under edit is shown in the highlight colour while its dialog is open and gets its own
// colour back afterwards.
#include "db/AcDbObjectId.h"

// 0 when the entity cannot be opened.
int getEntityColor(AcDbObjectId id);
// Sets the colour index when the entity opens and brings the change to the screen.
void setEntityColor(AcDbObjectId id, int colour);

// Remembers the entity's colour and shows it in the highlight colour; the colour comes back when
// the guard ends, unless a Cancel hands it to the undo of the whole command (release).
class HighlightedEntity {
public:
    HighlightedEntity(AcDbObjectId id, int highlight);
    ~HighlightedEntity();
    HighlightedEntity(const HighlightedEntity&) = delete;
    HighlightedEntity& operator=(const HighlightedEntity&) = delete;

    void release() { id_ = AcDbObjectId::kNull; }

private:
    AcDbObjectId id_;
    int colour_;
};
