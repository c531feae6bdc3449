#pragma once
// Takes an erased coordinate point out of every coordinate list of its group. Nothing happens
// under U, whose undo brings back the lists' own state, nor when a point comes back: a list never
// takes points in after it was made.
#include "SharedEntityReactor.h"

class QZTRCoordReactor : public SharedEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRCoordReactor);

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
};
