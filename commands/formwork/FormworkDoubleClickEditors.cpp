#include "FormworkDoubleClickEditors.h"

#include "KOBAR_DblClickEdit.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"

namespace {

DoubleClickEditors editors;

const wchar_t* editCoordPoint(AcDbEntity*)
{
    return L"COORDPOINTTEXT";
}

const wchar_t* editCoordPointList(AcDbEntity*)
{
    return L"COORDLISTTEXT";
}

} // namespace

void addFormworkDoubleClickEditors()
{
    editors.add(QZTRCoordPoint::desc(), editCoordPoint);
    editors.add(QZTRCoordPointList::desc(), editCoordPointList);
}

void removeFormworkDoubleClickEditors()
{
    editors.removeAll();
}
