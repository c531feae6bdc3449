#include "mfc/WindowState.h"

#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CListCtrl.h"
#include "mfc/CSpinButtonCtrl.h"
#include "mfc/CStatic.h"
#include "mfc/Notifications.h"

#include <algorithm>

namespace {

std::unique_ptr<CWnd> objectFor(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit: return std::make_unique<CEdit>();
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox: return std::make_unique<CButton>();
    case ControlKind::ComboBox: return std::make_unique<CComboBox>();
    case ControlKind::ListBox: return std::make_unique<CListBox>();
    case ControlKind::ListCtrl: return std::make_unique<CListCtrl>();
    case ControlKind::Static:
    case ControlKind::Picture: return std::make_unique<CStatic>();
    case ControlKind::SpinButton: return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::Dialog: break;
    }
    return std::make_unique<CWnd>();
}

} // namespace

HWND__::~HWND__()
{
    // The window's objects hear that it goes while its controls still exist. A window goes also
    // while memory runs short (a command ended by it), so the walk takes none: an object that a
    // handler detaches leaves an empty place, and none is attached from now on.
    destroying = true;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i] != nullptr)
            objects[i]->OnDestroy();
    // The objects outlive the window (members of a dialog class); they stand for nothing now.
    for (CWnd* object : objects)
        if (object != nullptr)
            object->m_hWnd = nullptr;
    objects.clear();
    if (focusedWindow() == this)
        setFocusedWindow(nullptr);
    if (captureWindow() == this)
        setCaptureWindow(nullptr);
}

HWND HWND__::child(UINT childId) const
{
    for (const auto& control : children)
        if (control->id == childId)
            return control.get();
    return nullptr;
}

CWnd* HWND__::object()
{
    for (CWnd* attached : objects)
        if (attached != nullptr)
            return attached;
    // A window being taken down gets no new object, which would take memory and stand for nothing.
    if (destroying)
        return nullptr;
    permanent = objectFor(kind);
    permanent->m_hWnd = this;
    objects.push_back(permanent.get());
    return permanent.get();
}

HBITMAP replaceBitmap(HWND window, HBITMAP bitmap)
{
    if (!window)
        return nullptr;
    const HBITMAP previous = window->bitmap;
    window->bitmap = bitmap;
    return previous;
}

HICON replaceIcon(HWND window, HICON icon)
{
    if (!window)
        return nullptr;
    const HICON previous = window->icon;
    window->icon = icon;
    return previous;
}

void paintControlFace(HWND window, COLORREF color)
{
    if (window)
        window->faceColor = color;
}

COLORREF GetSysColor(int index)
{
    // The classic light grey face and black text of dialog buttons.
    return index == COLOR_BTNFACE ? RGB(240, 240, 240) : RGB(0, 0, 0);
}
