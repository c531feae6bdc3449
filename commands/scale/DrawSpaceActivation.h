#pragma once
// Making a drawing space the active one: its scale and unit become the drawing's, its axes the
// user coordinate system, and it is drawn on top.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

enum class ActivationBy {
    // The drawing-space pane: settings and UCS only.
    Pane,
    // A command: UCSFOLLOW as the application setting says while the UCS is set, and a zoom to
    // the space when the application asks for it.
    Command,
};

void activateDrawSpace(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, ActivationBy by);
