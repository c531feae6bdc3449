#include "mfc/CFileDialog.h"

#include "mfc/DialogDriver.h"
#include "win/PlatformMessages.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <filesystem>

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR /*defaultExtension*/, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* /*parent*/)
    : open_(openFileDialog), filter_(filter != nullptr ? filter : L""), path_(fileName != nullptr ? fileName : L"")
{
    m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal()
{
    std::wstring description = std::wstring(open_ ? L"open" : L"save") + L" file dialog";
    if (m_ofn.lpstrTitle != nullptr)
        description += L" \"" + std::wstring(m_ofn.lpstrTitle) + L"\"";
    if (!filter_.IsEmpty())
        description += L" (" + filter_.str() + L")";
    const std::optional<std::wstring> answer = DialogDriver::instance().takeAnswer(L"file", description);
    if (!answer || answer->empty())
        return IDCANCEL;
    const std::filesystem::path chosen = toLinuxPath(*answer);
    std::error_code error;
    const bool mustExist = (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0;
    const bool folderMustExist = (m_ofn.Flags & OFN_PATHMUSTEXIST) != 0;
    if ((mustExist && !std::filesystem::is_regular_file(chosen, error)) ||
        (folderMustExist && !std::filesystem::is_directory(chosen.parent_path().empty() ? "." : chosen.parent_path(), error))) {
        platformMessage(L"The file dialog does not accept " + *answer + L": it is cancelled.");
        return IDCANCEL;
    }
    path_ = answer->c_str();
    if (m_ofn.lpstrFile != nullptr && m_ofn.nMaxFile > 0) {
        const size_t length = std::min<size_t>(answer->size(), m_ofn.nMaxFile - 1);
        std::copy_n(answer->begin(), length, m_ofn.lpstrFile);
        m_ofn.lpstrFile[length] = L'\0';
    }
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    const int slash = std::max(path_.ReverseFind(L'\\'), path_.ReverseFind(L'/'));
    return path_.Mid(slash + 1);
}
