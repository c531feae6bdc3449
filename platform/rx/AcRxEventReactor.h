#pragma once
#include "rx/AcRxObject.h"

#include <functional>
#include <vector>

class AcDbDatabase;
class AcDbIdMapping;
class AcDbObjectId;
class AcGeMatrix3d;
class AcGePoint3d;

// Hears the host's clone operations, in the order a host sends them:
//   a deep clone (COPY, BLOCK, EXPLODE):  beginDeepClone, beginDeepCloneXlation, endDeepClone
//   WBLOCK:  beginWblock, beginDeepClone, otherWblock, beginDeepCloneXlation, endDeepClone, endWblock
//   INSERT of a drawing:  beginInsert, beginDeepClone, otherInsert, beginDeepCloneXlation,
//                         endDeepClone, endInsert
// A failed operation sends abortDeepClone (and abortWblock or abortInsert) in place of its ends.
// beginDeepCloneXlation comes when every object is cloned and before their ids are translated; a
// reactor that sets the status to an error there stops the operation and its clones go again.
// The defaults do nothing.
class AcRxEventReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxEventReactor);

    virtual void beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap) {}
    virtual void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) {}
    virtual void abortDeepClone(AcDbIdMapping& idMap) {}
    virtual void endDeepClone(AcDbIdMapping& idMap) {}

    // Entities written out, their base point given; a block written out; the whole drawing.
    virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcGePoint3d*& insertionPoint) {}
    virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcDbObjectId& blockId) {}
    virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from) {}
    virtual void otherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from) {}
    virtual void abortWblock(AcDbDatabase* to) {}
    virtual void endWblock(AcDbDatabase* to) {}

    // A drawing inserted as a block of that name, or into model space by the transform.
    virtual void beginInsert(AcDbDatabase* to, const ACHAR* blockName, AcDbDatabase* from) {}
    virtual void beginInsert(AcDbDatabase* to, const AcGeMatrix3d& xform, AcDbDatabase* from) {}
    virtual void otherInsert(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from) {}
    virtual void abortInsert(AcDbDatabase* to) {}
    virtual void endInsert(AcDbDatabase* to) {}
};

// Where event reactors are added (the editor adds its reactors here too). Reactors hear events in
// the order they were added; one may add or remove reactors while it hears one.
class AcRxEvent : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxEvent);

    void addReactor(AcRxEventReactor* reactor);
    void removeReactor(AcRxEventReactor* reactor);

    // The host's side: tells every reactor.
    void notify(const std::function<void(AcRxEventReactor&)>& event);

private:
    std::vector<AcRxEventReactor*> reactors_;
};

AcRxEvent* acrxEventPtr();
#define acrxEvent acrxEventPtr()
