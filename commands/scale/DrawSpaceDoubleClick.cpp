#include "DrawSpaceDoubleClick.h"

#include "KOBAR_DblClickEdit.h"
#include "QZTRDrawSpace.h"

namespace {

DoubleClickEditors editors;

const wchar_t* activateSpace(AcDbEntity*)
{
    return L"SETDRAWSPACE";
}

} // namespace

void addDrawSpaceDoubleClickEditor()
{
    editors.add(QZTRDrawSpace::desc(), activateSpace);
}

void removeDrawSpaceDoubleClickEditor()
{
    editors.removeAll();
}
