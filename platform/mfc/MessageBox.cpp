/*
 * Passes message boxes to the dialog driver after replacing null texts and captions, and keeps the
 * application name, used as the caption of AfxMessageBox, under a mutex.
 */
#include "mfc/MessageBox.h"

#include "mfc/DialogDriver.h"

#include <mutex>
#include <string>

namespace {
std::mutex nameMutex;
std::wstring applicationName = L"cadhost";
} // namespace

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    return DialogDriver::instance().messageBox(owner, text ? text : L"", caption ? caption : L"Error", type);
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) { return MessageBox(owner, text, caption, type); }

int AfxMessageBox(LPCTSTR text, UINT type, UINT) { return MessageBox(nullptr, text, AfxGetAppName(), type); }

LPCTSTR AfxGetAppName()
{
    std::lock_guard lock(nameMutex);
    return applicationName.c_str();
}

void AfxSetAppName(LPCTSTR name)
{
    std::lock_guard lock(nameMutex);
    // A null name is stored as an empty one.
    applicationName = name ? name : L"";
}
