#include "HostInstallations.h"

#include "ed/AcEdUIContext.h"
#include "rx/AcRxClass.h"

#include <vector>

namespace {

struct InstalledMenu {
    const AcRxClass* forClass;
    std::unique_ptr<AcEdUIContext> menu;
};

struct InstalledExtension {
    AcRxClass* forClass;
    AcRxClass* protocol;
    std::unique_ptr<AcRxObject> extension;
};

std::vector<InstalledMenu> menus;
std::vector<InstalledExtension> extensions;

} // namespace

void installContextMenu(const AcRxClass* forClass, std::unique_ptr<AcEdUIContext> menu, const void* appId)
{
    if (forClass == nullptr || menu == nullptr)
        return;
    // Room first: the host never holds a menu that the module did not keep.
    menus.reserve(menus.size() + 1);
    if (acedAddObjectContextMenu(forClass, menu.get(), appId))
        menus.push_back({forClass, std::move(menu)});
}

void installProtocolExtension(AcRxClass* forClass, AcRxClass* protocol, std::unique_ptr<AcRxObject> extension)
{
    if (forClass == nullptr || protocol == nullptr || extension == nullptr)
        return;
    // Room first, as for a menu.
    extensions.reserve(extensions.size() + 1);
    forClass->addX(protocol, extension.get());
    extensions.push_back({forClass, protocol, std::move(extension)});
}

void removeHostInstallations()
{
    while (!extensions.empty()) {
        InstalledExtension& last = extensions.back();
        if (last.forClass->getX(last.protocol) == last.extension.get())
            last.forClass->delX(last.protocol);
        extensions.pop_back();
    }
    while (!menus.empty()) {
        acedRemoveObjectContextMenu(menus.back().forClass, menus.back().menu.get());
        menus.pop_back();
    }
}
