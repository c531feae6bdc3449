#pragma once
// What every right-click menu of the module's objects does: it loads its menu from the module's
// resources, takes the menu's first popup, shows the service's context texts (text group 2) in
// place of the resource texts, and sends the chosen item's command by its global name to the
// command line, so that it runs whatever the translation calls it. Without the service the
// resource texts stay.
#include "ed/AcEdUIContext.h"
#include "mfc/CString.h"
#include "mfc/Menu.h"

#include <vector>

// An item of the menu: its id in the menu resource, the number of its context text, the global
// name of the command it sends (null for an item that sends nothing by itself) and the global
// keyword it answers the command's first prompt with (null for none).
struct ContextMenuItem {
    UINT id = 0;
    int text = 0;
    const wchar_t* command = nullptr;
    const wchar_t* keyword = nullptr;
};

// A popup nested in the menu's first popup, by its position there, and the number of its title.
struct ContextMenuTitle {
    int position = 0;
    int text = 0;
};

class ObjectContextMenu : public AcEdUIContext {
public:
    ObjectContextMenu(UINT menuId, std::vector<ContextMenuItem> items, std::vector<ContextMenuTitle> titles = {});
    ~ObjectContextMenu() override;
    ObjectContextMenu(const ObjectContextMenu&) = delete;
    ObjectContextMenu& operator=(const ObjectContextMenu&) = delete;

    // The first popup of the menu; null when the module has no such menu.
    void* getMenuContext(const AcRxClass* classObject, const AcDbObjectIdArray& selectedIds) override;
    // Sends the command of the item, with its keyword; an item without one sends nothing.
    void onCommand(Adesk::UInt32 itemId) override;

protected:
    // The command as the command line takes it, followed by a blank.
    static CString commandText(const wchar_t* globalName);
    // Echoed on the current document's command line, without activating it.
    static void sendToCommandLine(const CString& text);

private:
    HMENU menu_ = nullptr;
    HMENU popup_ = nullptr;
    std::vector<ContextMenuItem> items_;
};

// Text group of the menus' item texts.
inline constexpr int kContextTextGroup = 2;
