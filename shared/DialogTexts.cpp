#include "DialogTexts.h"

#include "mfc/MessageBox.h"

int showOwnedMessage(CWnd* owner, const CString& text, const CString& title, UINT type)
{
    if (owner != nullptr && owner->GetSafeHwnd() != nullptr)
        return owner->MessageBox(text, title, type);
    return MessageBoxW(nullptr, text, title, type);
}
