/*
 * Turns a double-click on an entity into a command. startEdit selects the entity, has the callback
 * registered with its class name a command and queues that in the current document.
 * DoubleClickEditors owns the editors, while the classes hold plain pointers to them.
 */
#include "KOBAR_DblClickEdit.h"

#include "GlobalCommandInput.h"
#include "PickfirstSelection.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbEntity.h"
#include "rx/AcRxClass.h"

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
    // Closed only after commandOf_ has read it, and before the command that will work on it is
    // queued.
    entity->close();
    AcApDocManager* documents = acDocManager;
    if (command == nullptr || documents->curDocument() == nullptr)
        return;
    documents->sendStringToExecute(documents->curDocument(), globalCommandInput(command), true, true, true);
}

void DoubleClickEditors::add(AcRxClass* editedClass, KOBAR_DblClickEdit::CommandOf commandOf)
{
    if (editedClass == nullptr)
        return;
    editors_.push_back(std::make_unique<KOBAR_DblClickEdit>(editedClass, commandOf));
    editedClass->addX(AcDbDoubleClickEdit::desc(), editors_.back().get());
}

void DoubleClickEditors::removeAll()
{
    // Takes an editor off only where it is still the one the class answers with, and before
    // clear() frees it.
    for (const std::unique_ptr<KOBAR_DblClickEdit>& editor : editors_)
        if (editor->editedClass()->queryX(AcDbDoubleClickEdit::desc()) == editor.get())
            editor->editedClass()->delX(AcDbDoubleClickEdit::desc());
    editors_.clear();
}
