#pragma once
// The common file dialog, headless: the dialog driver gives the file the user chooses (an answer of
// kind "file"; in a script "answer file PATH", an empty path cancels). What the dialog would not
// accept (a file that does not exist where the flags ask for one) cancels it, with a note in the log.
#include "mfc/CString.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
    DWORD Flags = 0;
    LPCTSTR lpstrTitle = nullptr;
    LPCTSTR lpstrInitialDir = nullptr;
    // The file's name, in and out, of at most nMaxFile characters with its zero.
    LPTSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    DWORD nFilterIndex = 1;
};

class CFileDialog {
public:
    // The filter as MFC writes it: "Description|*.a;*.b|...|".
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;

    // IDOK with the chosen file, else IDCANCEL.
    virtual INT_PTR DoModal();
    CString GetPathName() const { return path_; }
    CString GetFileName() const;

    OPENFILENAME m_ofn;

private:
    BOOL open_;
    CString filter_;
    CString path_;
};
