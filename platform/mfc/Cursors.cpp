/*
 * Keeps the shown cursor in one variable and a class cursor in each window's state. A handle is
 * the resource name's pointer value recast, so nothing is loaded or freed.
 */
#include "mfc/Cursors.h"

#include "mfc/WindowState.h"

namespace {

HCURSOR shown = nullptr;

} // namespace

HCURSOR LoadCursor(HINSTANCE, LPCWSTR name)
{
    return reinterpret_cast<HCURSOR>(reinterpret_cast<ULONG_PTR>(name));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = shown;
    shown = cursor;
    return previous;
}

HCURSOR GetCursor() { return shown; }

ULONG_PTR SetClassLongPtr(HWND window, int index, LONG_PTR value)
{
    // Another index or a null window changes nothing and yields 0.
    if (!window || index != GCLP_HCURSOR)
        return 0;
    const auto previous = reinterpret_cast<ULONG_PTR>(window->classCursor);
    window->classCursor = reinterpret_cast<HCURSOR>(value);
    return previous;
}
