#pragma once
// Objects cloned into another drawing (COPYCLIP, WBLOCK, INSERT of a drawing, a paste) leave their
// drawing's drawing spaces behind: while they are cloned they join no drawing space there and no
// dimension adapts (what they name is their drawing's); once the clone has translated their ids,
// the records of the copied texts, block references and dimensions come to name none, and the
// dimensions adapt. The system's own classes name their space by id, which the host's clone drops.
// One reactor of the host's clone events while the module runs.
#include "rx/AcRxEventReactor.h"

class OtherDrawingClones : public AcRxEventReactor {
public:
    OtherDrawingClones();
    ~OtherDrawingClones() override;

    void beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap) override;
    void abortDeepClone(AcDbIdMapping& idMap) override;
    void endDeepClone(AcDbIdMapping& idMap) override;
};

// True while objects are cloned in from another drawing.
bool isCloningFromOtherDrawing();
