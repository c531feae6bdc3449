#pragma once
// How a marker reaches the object it marks: the in-memory copy it was given (tempAus) when that is
// of the kind asked for, else the stored object opened for read and closed again at once.
#include "QZTRMark.h"

#include "db/AcDbObjectPointer.h"

// Calls use(object) and answers true, or answers false when there is no such object.
template <class T, class Use> bool useMarked(const QZTRMark& mark, Use&& use)
{
    if (T* temp = T::cast(mark.tempAus())) {
        use(*temp);
        return true;
    }
    AcDbObjectPointer<T> object(mark.posAus(), AcDb::kForRead);
    if (object.openStatus() != Acad::eOk)
        return false;
    use(*object.object());
    return true;
}
