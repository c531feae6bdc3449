#pragma once
// The start program: the user starts it in place of the host. It reads the installation settings,
// makes the host load the application once at its next start, prepares the host profile, shows
// the splash screen and starts the host.
#include "mfc/CWinApp.h"

class CKOBAR_App : public CWinApp {
public:
    // The whole run; the program ends after it (FALSE when it stopped before starting the host).
    BOOL InitInstance() override;
};
