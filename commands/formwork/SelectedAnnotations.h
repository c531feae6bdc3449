#pragma once
// The annotations of one kind that the user selects (or the pick-first set), each changed that
// opens for write; the note that nothing was selected when the selection fails.
#include "FormworkTexts.h"

#include "CommandInput.h"

#include "db/AcDbObjectPointer.h"

#include <optional>

template <typename T, typename Change>
void changeSelected(KOBAR_ArxService& service, const wchar_t* dxfName, Change change)
{
    const std::optional<AcDbObjectIdArray> selected = selectOfType(dxfName);
    if (!selected) {
        printFormworkText(service, kNothingSelectedNote);
        return;
    }
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<T> object(id, AcDb::kForWrite);
        if (object.openStatus() == Acad::eOk)
            change(*object);
    }
}
