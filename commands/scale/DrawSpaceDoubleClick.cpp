#include "DrawSpaceDoubleClick.h"

#include "KOBAR_DblClickEdit.h"

#include "rx/AcRxClass.h"

namespace {

DoubleClickEditors editors;

const wchar_t* activateSpace(AcDbEntity*)
{
    return L"SETDRAWSPACE";
}

} // namespace

void addDrawSpaceDoubleClickEditor()
{
    // Looked up by name: without the object module there are no drawing spaces to click.
    if (AcRxClass* drawSpaceClass = acrxFindClass(L"QZTRDrawSpace"))
        editors.add(drawSpaceClass, activateSpace);
}

void removeDrawSpaceDoubleClickEditor()
{
    editors.removeAll();
}
