#pragma once
// A module's resources, written as C++ tables: dialog templates (each control with its id, kind,
// style and fall-back text), menus and bitmaps. A module registers them under its instance handle
// at load; dialogs and menus are then found by id in the current resource module first and in the
// other modules after it, the way the toolkit searches its chain of resource modules.
#include "mfc/WindowState.h"

#include <optional>
#include <vector>

struct DialogControlTemplate {
    UINT id = 0;
    ControlKind kind = ControlKind::Static;
    const wchar_t* text = L"";
    DWORD style = 0;
    // The bitmap resource a picture static or a bitmap button shows.
    UINT bitmap = 0;
    // A control the template leaves hidden (without WS_VISIBLE in a resource script).
    bool hidden = false;
};

struct DialogTemplate {
    UINT id = 0;
    const wchar_t* caption = L"";
    std::vector<DialogControlTemplate> controls;
};

// A menu item; a null text makes a separator, children make a popup.
struct MenuTemplateItem {
    const wchar_t* text = nullptr;
    UINT id = 0;
    std::vector<MenuTemplateItem> popup;
};

struct MenuTemplate {
    UINT id = 0;
    std::vector<MenuTemplateItem> items;
};

void registerDialogTemplate(HINSTANCE module, DialogTemplate dialog);
void registerMenuTemplate(HINSTANCE module, MenuTemplate menu);
void registerBitmapResource(HINSTANCE module, UINT id);
// Forgets a module's resources (when it is unloaded).
void unregisterResources(HINSTANCE module);

// The preferred module (if any) is searched before the current resource module.
std::optional<DialogTemplate> findDialogTemplate(UINT id, HINSTANCE preferred = nullptr);
std::optional<MenuTemplate> findMenuTemplate(UINT id, HINSTANCE preferred = nullptr);
// The bitmap's handle, or null when no module has it.
HBITMAP findBitmapResource(UINT id);

// The module whose resources are searched first (the host's resource-handle stack sets it).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
