#include "CreateDoubleClickEditors.h"

#include "CreateCommandNames.h"
#include "KOBAR_DblClickEdit.h"
#include "QZTRBezHeraus.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"

#include "db/AcDbObjectPointer.h"

namespace {

DoubleClickEditors editors;

const wchar_t* changePosition(AcDbEntity*)
{
    return kChangePosCommand;
}

// A shape label edits its shape. Special shapes have no edit command in the module yet.
const wchar_t* changeLabelledShape(AcDbEntity* entity)
{
    const AcDbObjectId shapeId = QZTRBezHeraus::cast(entity)->posHeraus();
    AcDbEntityPointer shape(shapeId, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return nullptr;
    return shape->isKindOf(QZTRPosHeraus::desc()) ? kChangePosCommand : nullptr;
}

} // namespace

void addCreateDoubleClickEditors()
{
    editors.add(QZTRPosHeraus::desc(), changePosition);
    editors.add(QZTRPosVerlegt::desc(), changePosition);
    editors.add(QZTRBezHeraus::desc(), changeLabelledShape);
    editors.add(QZTRPosLaenge::desc(), changePosition);
}

void removeCreateDoubleClickEditors()
{
    editors.removeAll();
}
