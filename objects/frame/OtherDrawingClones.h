#pragma once
// Objects cloned in from another drawing (INSERT of a drawing, a paste) leave that drawing's
// drawing spaces behind: while they are cloned they join no drawing space here (what they name is
// that drawing's), and the records of the copied texts, block references and dimensions come to
// name none. The system's own classes name their space by id, which the host's clone drops.
// One reactor of the host's clone events while the module runs.
#include "rx/AcRxEventReactor.h"

class OtherDrawingClones : public AcRxEventReactor {
public:
    OtherDrawingClones();
    ~OtherDrawingClones() override;

    void beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap) override;
    void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) override;
    void abortDeepClone(AcDbIdMapping& idMap) override;
    void endDeepClone(AcDbIdMapping& idMap) override;
};

// True while objects are cloned in from another drawing.
bool isCloningFromOtherDrawing();
