#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "rx/AcRxObject.h"

namespace Acad {
// How an input request ended, in the values of the function interface's answers.
enum PromptStatus {
    eNone = 5000,
    eNormal = 5100,
    eError = -5001,
    eCancel = -5002,
    eRejected = -5003,
    eFailed = -5004,
    eKeyword = -5005,
};
} // namespace Acad

// Hears the input requests of its document as the editor passes them.
class AcEdInputContextReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdInputContextReactor);

    virtual void beginGetPoint(const AcGePoint3d* basePoint, const ACHAR* prompt, int initGetFlags,
                               const ACHAR* keywords)
    {
    }
    virtual void endGetPoint(Acad::PromptStatus status, const AcGePoint3d& point, const ACHAR* keyword) {}
    virtual void beginEntsel(const ACHAR* prompt, int initGetFlags, const ACHAR* keywords) {}
    virtual void endEntsel(Acad::PromptStatus status, const AcDbObjectId& pickedEntity, const AcGePoint3d& pickedPoint,
                           const ACHAR* keyword)
    {
    }
    virtual void beginSSGet(const ACHAR* prompt, int initGetFlags, const ACHAR* keywords) {}
    virtual void endSSGet(Acad::PromptStatus status, const AcDbObjectIdArray& selection) {}
    // A jig's drag: from its first showing to the answer that ends it; cursor is where the cursor
    // last was, pickPoint the point given (the cursor's place when no point ended the drag).
    virtual void beginDragSequence(const ACHAR* prompt) {}
    virtual void endDragSequence(Acad::PromptStatus status, const AcGePoint3d& pickPoint, const AcGePoint3d& cursor)
    {
    }
};
