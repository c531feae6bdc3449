/*
 * Tracks the focused and captured windows, paints invalidated ones and routes control
 * notifications. A notification is offered to each of the control's objects in turn, and the first
 * that handles it ends the routing; otherwise it goes to the parent's object, if there is one.
 * Scroll messages skip the control's objects and go straight to the parent.
 */
#include "mfc/Notifications.h"

#include "mfc/CWnd.h"
#include "mfc/WindowState.h"

namespace {
HWND focused = nullptr;
HWND captured = nullptr;
} // namespace

HWND focusedWindow() { return focused; }

void setFocusedWindow(HWND window) { focused = window; }

HWND captureWindow() { return captured; }

void setCaptureWindow(HWND window) { captured = window; }

BOOL ReleaseCapture()
{
    const bool had = captured != nullptr;
    captured = nullptr;
    return had ? TRUE : FALSE;
}

void paintWindow(HWND window)
{
    // Cleared before OnPaint, so that an invalidation made while painting remains for the next
    // pass.
    window->needsPaint = false;
    if (CWnd* object = window->object())
        object->OnPaint();
}

void paintInvalidWindows(HWND dialog)
{
    if (!dialog)
        return;
    if (dialog->needsPaint)
        paintWindow(dialog);
    // Reaches direct children only, after the dialog itself.
    for (const auto& child : dialog->children)
        if (child->needsPaint)
            paintWindow(child.get());
}

void notifyParent(HWND control, UINT code)
{
    if (!control)
        return;
    // A handler may attach or detach objects; walk a copy.
    const std::vector<CWnd*> objects = control->objects;
    for (CWnd* object : objects)
        if (object != nullptr && object->routeReflectedCommand(code))
            return;
    if (control->parent)
        if (CWnd* dialog = control->parent->object())
            dialog->routeCommand(code, control->id);
}

LRESULT notifyParent(HWND control, NMHDR& header)
{
    LRESULT result = 0;
    if (!control)
        return result;
    // Only the sender fields are set here; the caller supplies the notification code.
    header.hwndFrom = control;
    header.idFrom = control->id;
    const std::vector<CWnd*> objects = control->objects;
    for (CWnd* object : objects)
        if (object != nullptr && object->routeReflectedNotify(&header, &result))
            return result;
    if (control->parent)
        if (CWnd* dialog = control->parent->object())
            dialog->routeNotify(&header, &result);
    return result;
}

void scrollParent(HWND control, bool horizontal, UINT code, int position)
{
    if (!control || !control->parent)
        return;
    CWnd* dialog = control->parent->object();
    CWnd* sender = control->object();
    // The parent needs an object; the sender may be null.
    if (!dialog)
        return;
    if (horizontal)
        dialog->OnHScroll(code, static_cast<UINT>(position), sender);
    else
        dialog->OnVScroll(code, static_cast<UINT>(position), sender);
}
