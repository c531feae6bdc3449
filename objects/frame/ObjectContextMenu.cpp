/*
 * Loads a menu resource, swaps the captions of its first popup for the service's texts and turns a
 * chosen item into command-line input. The constructor does the caption work once, getMenuContext
 * hands out the finished popup, and onCommand looks the reported id up in the same item list.
 * Texts that the service changes later do not reach a menu already built.
 */
#include "ObjectContextMenu.h"

#include "ObjectsModuleResources.h"
#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

#include "GlobalCommandInput.h"

#include "ap/AcApDocManager.h"
#include "rx/AcRxClass.h"

#include <algorithm>

namespace {

// The service's text, or none when it has no text there (the resource text stays then).
CString contextText(KOBAR_ArxService* service, int number)
{
    if (service == nullptr)
        return CString();
    const CString text = service->getContextText(kContextTextGroup, number);
    return text == L"?" ? CString() : text;
}

} // namespace

ObjectContextMenu::ObjectContextMenu(UINT menuId, std::vector<ContextMenuItem> items,
                                     std::vector<ContextMenuTitle> titles)
    : items_(std::move(items))
{
    menu_ = LoadMenuW(objectsModuleInstance(), MAKEINTRESOURCE(menuId));
    // The popup belongs to menu_, so destroying menu_ frees both and popup_ must not be destroyed
    // by itself.
    popup_ = menu_ != nullptr ? GetSubMenu(menu_, 0) : nullptr;
    if (popup_ == nullptr)
        return;
    KOBAR_ArxService* service = objectsService();
    // MF_BYCOMMAND also searches nested popups, so the id alone finds an item at any depth.
    for (const ContextMenuItem& item : items_)
        if (const CString text = contextText(service, item.text); !text.IsEmpty())
            ModifyMenuW(popup_, item.id, MF_BYCOMMAND | MF_STRING, item.id, text);
    for (const ContextMenuTitle& title : titles) {
        // Positions count from 0 and include separators. The nested handle goes back in with the
        // new text, or the entry would stop opening its popup.
        HMENU nested = GetSubMenu(popup_, title.position);
        if (const CString text = contextText(service, title.text); nested != nullptr && !text.IsEmpty())
            ModifyMenuW(popup_, static_cast<UINT>(title.position), MF_BYPOSITION | MF_POPUP,
                        reinterpret_cast<UINT_PTR>(nested), text);
    }
}

ObjectContextMenu::~ObjectContextMenu()
{
    if (menu_ != nullptr)
        DestroyMenu(menu_);
}

void* ObjectContextMenu::getMenuContext(const AcRxClass*, const AcDbObjectIdArray&)
{
    return popup_;
}

void ObjectContextMenu::onCommand(Adesk::UInt32 itemId)
{
    const auto item = std::find_if(items_.begin(), items_.end(),
                                   [&](const ContextMenuItem& candidate) { return candidate.id == itemId; });
    if (item == items_.end() || item->command == nullptr)
        return;
    sendToCommandLine(item->keyword != nullptr ? globalCommandInput(item->command, {item->keyword})
                                               : commandText(item->command));
}

CString ObjectContextMenu::commandText(const wchar_t* globalName)
{
    return globalCommandInput(globalName);
}

void ObjectContextMenu::sendToCommandLine(const CString& text)
{
    if (AcApDocManager* documents = acDocManager; documents->curDocument() != nullptr)
        documents->sendStringToExecute(documents->curDocument(), text, false, false, true);
}
