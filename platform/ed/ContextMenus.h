#pragma once
#include "db/AcDbObjectId.h"
#include "win/WinTypes.h"

#include <map>
#include <string>
#include <vector>

class AcEdUIContext;
class AcRxClass;

// The right-click menus of classes, and what the host does when the user right-clicks selected
// objects and chooses an item: it finds the menu of the objects' class (or of its nearest parent
// that has one), asks for the menu, and gives the chosen item to the menu object.
class ContextMenus {
public:
    static ContextMenus& instance();

    bool add(const AcRxClass* classObject, AcEdUIContext* context);
    bool remove(const AcRxClass* classObject, AcEdUIContext* context);
    AcEdUIContext* find(const AcRxClass* classObject) const;

    // Chooses the item in the menu of the class for the selected objects. An empty answer when
    // it was chosen; else what kept it from being chosen.
    std::wstring choose(const AcRxClass* classObject, const AcDbObjectIdArray& selectedIds, UINT itemId);
    // The texts of the items the menu of the class shows for the selected objects, a nested popup
    // by its title and a separator as an empty text; none when the class has no menu.
    std::vector<std::wstring> shownItems(const AcRxClass* classObject, const AcDbObjectIdArray& selectedIds);

private:
    std::map<const AcRxClass*, AcEdUIContext*> menus_;
};
