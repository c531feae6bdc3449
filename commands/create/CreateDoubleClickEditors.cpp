#include "CreateDoubleClickEditors.h"

#include "CreateCommandNames.h"
#include "KOBAR_DblClickEdit.h"
#include "QZTRBezHeraus.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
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

const wchar_t* changeSpecial(AcDbEntity*)
{
    return kChangeSpecialCommand;
}

// A shape label edits its shape.
const wchar_t* changeLabelledShape(AcDbEntity* entity)
{
    const AcDbObjectId shapeId = QZTRBezHeraus::cast(entity)->posHeraus();
    AcDbEntityPointer shape(shapeId, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return nullptr;
    if (shape->isKindOf(QZTRPosHeraus::desc()))
        return kChangePosCommand;
    return shape->isKindOf(QZTRDivHeraus::desc()) ? kChangeSpecialCommand : nullptr;
}

} // namespace

void addCreateDoubleClickEditors()
{
    editors.add(QZTRPosHeraus::desc(), changePosition);
    editors.add(QZTRDivHeraus::desc(), changeSpecial);
    editors.add(QZTRPosVerlegt::desc(), changePosition);
    editors.add(QZTRDivVerlegt::desc(), changeSpecial);
    editors.add(QZTRBezHeraus::desc(), changeLabelledShape);
    editors.add(QZTRPosLaenge::desc(), changePosition);
}

void removeCreateDoubleClickEditors()
{
    editors.removeAll();
}
