#pragma once
// The application object of a dialog-based program. The program has exactly one, created as a
// static object; the program's start (AfxWinMain) hands it the command line and calls
// InitInstance, which does the program's work. A program whose InitInstance returns without a main
// window that is still open ends then, as such a program does.
#include "mfc/CWnd.h"

#include <string>

class CWinApp {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    // The program's exit code.
    virtual int ExitInstance();

    // The command line after the program's name; the program may change it in place.
    LPTSTR m_lpCmdLine = nullptr;
    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;

private:
    friend int AfxWinMain(const std::wstring& commandLine);
    std::wstring commandLine_;
};

CWinApp* AfxGetApp();
// Headless, a program hosts no controls of other kinds: nothing to enable.
void AfxEnableControlContainer();

// The program's start: runs the application object with the command line; answers the exit code
// (ExitInstance), or 1 when the program has no application object.
int AfxWinMain(const std::wstring& commandLine);
