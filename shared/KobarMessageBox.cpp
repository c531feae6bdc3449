/*
 * Hands text and type to MessageBoxW and returns its answer.
 */
#include "KobarMessageBox.h"

#include "mfc/MessageBox.h"

int kobarMessageBox(const CString& text, UINT type)
{
    return MessageBoxW(nullptr, text, kKobarMessageTitle, type);
}
