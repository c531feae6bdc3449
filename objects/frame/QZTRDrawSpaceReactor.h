#pragma once
// Watches every drawing space: erasing one takes it out of the system (the active-space setting,
// the service's list, its viewport's reactor, the links of its members); bringing it back (un-erase
// or U) lists it again and watches its viewport, while its members stay unlinked. One instance, shared by all drawings, attaches itself to each space.
#include "SharedEntityReactor.h"

class QZTRDrawSpaceReactor : public SharedEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRDrawSpaceReactor);

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
};
