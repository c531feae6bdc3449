#include "KOBAR_DblClickEdit.h"

#include "CreateCommandNames.h"
#include "QZTRBezHeraus.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"

#include "PickfirstSelection.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<KOBAR_DblClickEdit>> editors;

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

void addEditor(AcRxClass* editedClass, KOBAR_DblClickEdit::CommandOf commandOf)
{
    if (editedClass == nullptr)
        return;
    editors.push_back(std::make_unique<KOBAR_DblClickEdit>(editedClass, commandOf));
    editedClass->addX(AcDbDoubleClickEdit::desc(), editors.back().get());
}

} // namespace

KOBAR_DblClickEdit::KOBAR_DblClickEdit(AcRxClass* editedClass, CommandOf commandOf)
    : editedClass_(editedClass), commandOf_(commandOf)
{
}

void KOBAR_DblClickEdit::startEdit(AcDbEntity* entity, AcGePoint3d)
{
    if (entity == nullptr || !entity->isKindOf(editedClass_))
        return;
    setPickfirstEntity(entity);
    const wchar_t* command = commandOf_(entity);
    entity->close();
    AcApDocManager* documents = acDocManager;
    if (command == nullptr || documents->curDocument() == nullptr)
        return;
    documents->sendStringToExecute(documents->curDocument(), globalCommandInput(command), true, true, true);
}

void addCreateDoubleClickEditors()
{
    addEditor(QZTRPosHeraus::desc(), changePosition);
    addEditor(QZTRDivHeraus::desc(), changeSpecial);
    addEditor(QZTRPosVerlegt::desc(), changePosition);
    addEditor(QZTRDivVerlegt::desc(), changeSpecial);
    addEditor(QZTRBezHeraus::desc(), changeLabelledShape);
    addEditor(QZTRPosLaenge::desc(), changePosition);
}

void removeCreateDoubleClickEditors()
{
    for (const std::unique_ptr<KOBAR_DblClickEdit>& editor : editors)
        if (editor->editedClass()->queryX(AcDbDoubleClickEdit::desc()) == editor.get())
            editor->editedClass()->delX(AcDbDoubleClickEdit::desc());
    editors.clear();
}
