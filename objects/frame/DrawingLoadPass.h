#pragma once
// Work that the readers of a drawing leave for the load-drawing message. While the host reads a
// drawing, an object that is read cannot open other objects safely (they may be half read, or be
// the one that asked) nor create any; what needs them waits until the drawing is read and the
// module is told it is loaded.
#include "db/AcDbObject.h"
#include "db/AcDbObjectPointer.h"

#include <functional>

// Keeps the work for the reader's drawing while that drawing is being read; false otherwise (the
// reader is filed in from undo, a copy or a record of its own: it does the work at once).
bool deferToDrawingLoad(const AcDbObject* reader, std::function<void(AcDbObjectId)> work);
// Runs the work left for the drawing, in the order it was left; called once the drawing is read.
void runDrawingLoadWork(AcDbDatabase* database);

// The reader's member work, done on the reader opened for write once the drawing is read, or at
// once when no drawing is being read.
template <class T> void afterDrawingRead(T* reader, void (T::*work)())
{
    const bool deferred = deferToDrawingLoad(reader, [work](AcDbObjectId id) {
        AcDbObjectPointer<T> object(id, AcDb::kForWrite);
        if (object.openStatus() == Acad::eOk)
            (object.object()->*work)();
    });
    if (!deferred)
        (reader->*work)();
}
