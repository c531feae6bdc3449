#pragma once
// The translated texts of a module's dialog, read from the service's text sets.
#include "mfc/CWnd.h"

#include <span>

// The dialog's caption (element 0 of its text set) and its controls' texts (elements 1, 2, ... in
// the order of the controls); the resource texts stay when the set cannot be loaded. The service
// is the data module's, which this library does not link.
template <typename Service>
void setDialogTexts(CWnd& dialog, Service& service, int textSet, std::span<const UINT> controls)
{
    if (!service.loadDialogData(textSet))
        return;
    dialog.SetWindowText(service.getDialogElement(0));
    int element = 1;
    for (UINT control : controls)
        dialog.SetDlgItemText(static_cast<int>(control), service.getDialogElement(element++));
    service.clearDialogData();
}

// A message box over the dialog that asks (or over none); answers the button chosen.
int showOwnedMessage(CWnd* owner, const CString& text, const CString& title, UINT type);
