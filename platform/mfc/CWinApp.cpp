/*
 * Remembers the application object that was constructed last, and AfxWinMain runs its start and
 * exit steps, or returns 1 without one.
 */
#include "mfc/CWinApp.h"

namespace {

CWinApp* theApplication = nullptr;

} // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName)
{
    theApplication = this;
}

CWinApp::~CWinApp()
{
    if (theApplication == this)
        theApplication = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

CWinApp* AfxGetApp()
{
    return theApplication;
}

void AfxEnableControlContainer() {}

int AfxWinMain(const std::wstring& commandLine)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    app->commandLine_ = commandLine;
    // Taken after the copy, because m_lpCmdLine points into commandLine_ and assigning could move
    // its storage.
    app->m_lpCmdLine = app->commandLine_.data();
    app->InitInstance();
    return app->ExitInstance();
}
