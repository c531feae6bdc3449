#pragma once
#include "db/AcDbObjectId.h"
#include "win/WinTypes.h"

#include <map>
#include <string>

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
    // How many classes have a menu.
    std::size_t count() const { return menus_.size(); }

    // Chooses the item in the menu of the class for the selected objects. An empty answer when
    // it was chosen; else what kept it from being chosen.
    std::wstring choose(const AcRxClass* classObject, const AcDbObjectIdArray& selectedIds, UINT itemId);

private:
    std::map<const AcRxClass*, AcEdUIContext*> menus_;
};
