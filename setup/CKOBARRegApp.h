#pragma once
// The set-up program: the installer runs it with "R <language> <main version> <sub version>
// <application type>" after copying the application's files; the user runs it without arguments
// to register the application with another host installation.
#include "mfc/CWinApp.h"

class CKOBARRegApp : public CWinApp {
public:
    // The whole run; the program ends after it.
    BOOL InitInstance() override;
};
