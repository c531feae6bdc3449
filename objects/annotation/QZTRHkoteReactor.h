#pragma once
// Keeps the height points linked to height marks: a changed mark makes its points draw again with
// its new level; an erased mark leaves its points its last level as plain text and unlinks them.
// Nothing happens under U, whose undo brings back the points' own state.
#include "SharedEntityReactor.h"

class QZTRHkoteReactor : public SharedEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRHkoteReactor);

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
    void modified(const AcDbObject* object) override;
};
