/*
 * Keeps one process-wide table of dialogs, menus and bitmap ids, grouped by the module that
 * registered them. Registering changes only that module's group; a lookup puts the groups in
 * search order and takes the first match, so the order decides which of several equal ids is seen.
 * One mutex guards the groups and the current module together. It is not recursive, so code that
 * holds it must not call a function below that locks it again.
 */
#include "mfc/Resources.h"

#include <algorithm>
#include <mutex>

namespace {

struct ModuleResources {
    HINSTANCE module;
    std::vector<DialogTemplate> dialogs;
    std::vector<MenuTemplate> menus;
    std::vector<UINT> bitmaps;
};

struct ResourceRegistry {
    std::mutex mutex;
    std::vector<ModuleResources> modules; // in registration order
    HINSTANCE current = nullptr;

    // The reference holds only until an entry is added or erased, so it is used at once, under the
    // lock.
    ModuleResources& of(HINSTANCE module)
    {
        const auto it = std::find_if(modules.begin(), modules.end(),
                                     [&](const ModuleResources& m) { return m.module == module; });
        return it != modules.end() ? *it : modules.emplace_back(ModuleResources{module, {}, {}, {}});
    }

    // The modules in search order: the preferred one, the current resource module, the others.
    std::vector<const ModuleResources*> searchOrder(HINSTANCE preferred) const
    {
        // With A, B and C registered in that order, B preferred and C current, the result is B, C,
        // A. Comparing addresses keeps a module that is both preferred and current from appearing
        // twice.
        std::vector<const ModuleResources*> order;
        for (HINSTANCE first : {preferred, current})
            for (const ModuleResources& m : modules)
                if (m.module == first && std::find(order.begin(), order.end(), &m) == order.end())
                    order.push_back(&m);
        for (const ModuleResources& m : modules)
            if (std::find(order.begin(), order.end(), &m) == order.end())
                order.push_back(&m);
        return order;
    }
};

ResourceRegistry& registry()
{
    static ResourceRegistry instance;
    return instance;
}

// A repeated id overwrites the older item in its place, so lookups see the latest registration.
template <typename T> void replaceOrAdd(std::vector<T>& list, T item)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& existing) { return existing.id == item.id; });
    if (it != list.end())
        *it = std::move(item);
    else
        list.push_back(std::move(item));
}

// Returns a copy made under the lock, so a later unregistering cannot pull it away. The texts
// inside are copied as pointers only, and their characters must live on.
template <typename T> std::optional<T> find(std::vector<T> ModuleResources::*list, UINT id, HINSTANCE preferred)
{
    ResourceRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const ModuleResources* module : r.searchOrder(preferred))
        for (const T& item : module->*list)
            if (item.id == id)
                return item;
    return std::nullopt;
}

// Bitmap handles are the resource number itself: there is nothing to draw, only an identity to
// compare and show in logs.
HBITMAP bitmapHandle(UINT id) { return reinterpret_cast<HBITMAP>(static_cast<ULONG_PTR>(id)); }

} // namespace

void registerDialogTemplate(HINSTANCE module, DialogTemplate dialog)
{
    std::lock_guard lock(registry().mutex);
    replaceOrAdd(registry().of(module).dialogs, std::move(dialog));
}

void registerMenuTemplate(HINSTANCE module, MenuTemplate menu)
{
    std::lock_guard lock(registry().mutex);
    replaceOrAdd(registry().of(module).menus, std::move(menu));
}

void registerBitmapResource(HINSTANCE module, UINT id)
{
    std::lock_guard lock(registry().mutex);
    std::vector<UINT>& bitmaps = registry().of(module).bitmaps;
    if (std::find(bitmaps.begin(), bitmaps.end(), id) == bitmaps.end())
        bitmaps.push_back(id);
}

void unregisterResources(HINSTANCE module)
{
    std::lock_guard lock(registry().mutex);
    // The current module stays set; without an entry it merely drops out of the search order.
    std::erase_if(registry().modules, [&](const ModuleResources& m) { return m.module == module; });
}

std::optional<DialogTemplate> findDialogTemplate(UINT id, HINSTANCE preferred)
{
    return find(&ModuleResources::dialogs, id, preferred);
}

std::optional<MenuTemplate> findMenuTemplate(UINT id, HINSTANCE preferred)
{
    return find(&ModuleResources::menus, id, preferred);
}

HBITMAP findBitmapResource(UINT id)
{
    ResourceRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const ModuleResources* module : r.searchOrder(nullptr))
        if (std::find(module->bitmaps.begin(), module->bitmaps.end(), id) != module->bitmaps.end())
            return bitmapHandle(id);
    return nullptr;
}

HINSTANCE AfxGetResourceHandle()
{
    std::lock_guard lock(registry().mutex);
    return registry().current;
}

void AfxSetResourceHandle(HINSTANCE module)
{
    std::lock_guard lock(registry().mutex);
    registry().current = module;
}
