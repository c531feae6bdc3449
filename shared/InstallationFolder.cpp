#include "InstallationFolder.h"

#include "win/ModuleFileName.h"

#include <vector>

InstallationFolder::InstallationFolder(const CString& systemFile)
{
    // The root is what comes before the file's folder, whatever the folder's or the file's name.
    int separators = 0;
    for (int i = systemFile.GetLength() - 1; i >= 0; --i) {
        if ((systemFile[i] == L'\\' || systemFile[i] == L'/') && ++separators == 2) {
            root_ = systemFile.Left(i + 1);
            return;
        }
    }
}

CString programFilePath()
{
    for (DWORD size = 261;; size *= 2) {
        std::vector<wchar_t> buffer(size);
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length < size)
            return CString(buffer.data());
    }
}
