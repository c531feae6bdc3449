/*
 * Carries out scripted double-clicks and right-click choices. A target text is resolved to a
 * picked entity, whose class then leads to the double-click editor or the menu; for menus a class
 * name can take the place of the pick.
 */
#include "ed/UserActions.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcDbDoubleClickEdit.h"
#include "ed/ContextMenus.h"
#include "ed/SelectionAnswer.h"
#include "ed/SelectionSets.h"
#include "ed/acedUcs.h"
#include "rx/AcRxClass.h"

std::wstring doubleClick(const std::wstring& target)
{
    std::optional<PickAnswer> pick = readPick(target);
    if (!pick)
        return L"not an entity pick: " + target;
    if (pick->entity.isNull())
        return L"nothing to double-click at " + target;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, pick->entity, AcDb::kForRead) != Acad::eOk)
        return L"the entity cannot be opened";
    auto* editor = AcDbDoubleClickEdit::cast(entity->queryX(AcDbDoubleClickEdit::desc()));
    if (editor == nullptr) {
        // The name is copied before close, since the entity is not to be used once it is closed.
        const std::wstring name = entity->isA()->name();
        entity->close();
        return L"no double-click editing for " + name;
    }
    editor->startEdit(entity, ucsToWorld(pick->point));
    // The editor usually closes the entity itself; one it left open is closed here.
    if (entity->isReadEnabled())
        entity->close();
    editor->finishEdit();
    return {};
}

std::wstring chooseMenuItem(const std::wstring& target, UINT itemId)
{
    SelectionSets& sets = SelectionSets::instance();
    // A class name is tried first, so a text that could be both counts as a class.
    if (AcRxClass* named = acrxFindClass(target.c_str()))
        return ContextMenus::instance().choose(named, sets.pickfirst(), itemId);
    std::optional<PickAnswer> pick = readPick(target);
    if (!pick)
        return L"neither a class nor an entity pick: " + target;
    if (pick->entity.isNull())
        return L"nothing to right-click at " + target;
    AcDbObjectIdArray selected;
    selected.append(pick->entity);
    // The pick replaces the earlier pick-first selection before the menu runs, so code that reads
    // it there finds the same entity.
    sets.setPickfirst(selected);
    return ContextMenus::instance().choose(pick->entity.objectClass(), selected, itemId);
}
