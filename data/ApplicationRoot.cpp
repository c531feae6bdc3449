/*
 * Cuts a module's path at its last two separators to get the application folder, and finds that
 * path from an address inside the module.
 */
#include "ApplicationRoot.h"

#include "win/ModuleFileName.h"
#include "win/WindowsPath.h"

namespace {

int lastSeparator(const CString& path, int before)
{
    // Starts left of "before", so the position of one separator leads to the previous one.
    for (int i = before - 1; i >= 0; --i)
        if (path.GetAt(i) == L'\\' || path.GetAt(i) == L'/')
            return i;
    return -1;
}

} // namespace

CString applicationRootOf(const CString& modulePath, const CString& moduleName)
{
    const int fileStart = lastSeparator(modulePath, modulePath.GetLength());
    if (fileStart < 0)
        return modulePath;
    CString file = modulePath.Mid(fileStart + 1);
    const int extension = file.ReverseFind(L'.');
    if (extension >= 0)
        file = file.Left(extension);
    const int folderStart = lastSeparator(modulePath, fileStart);
    const CString folder = modulePath.Mid(folderStart + 1, fileStart - folderStart - 1);
    if (folderStart < 0 || file.CompareNoCase(moduleName) != 0 || folder.CompareNoCase(L"system") != 0)
        return modulePath;
    // For C:\Kobar\system\KOBAR_DataDB.arx this gives C:\Kobar, without a separator at the end.
    return modulePath.Left(folderStart);
}

CString modulePathContaining(const void* address)
{
    return CString(toWindowsPath(moduleFile(moduleHandleContaining(address))));
}
