#pragma once
// Takes an erased height point off its height mark's list; nothing happens under U, whose undo
// brings back the mark's own list.
#include "SharedEntityReactor.h"

class QZTRHpointReactor : public SharedEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRHpointReactor);

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
};
