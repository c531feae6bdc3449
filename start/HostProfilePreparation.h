#pragma once
// What the start program prepares in the host's registry and profile before it starts the host.
#include "mfc/CString.h"

class KOBAR_SystemDB;
class KOBAR_TranslationDB;

// Makes the host load the loader (moduleFolder\KOBAR_Load2012AI.arx) once, at its next start. False
// after message (1, 4) when the set-up program has registered no host (cadReg empty), or (1, 7)
// when the entry cannot be written: the host must not be started then.
bool writeDemandLoadKey(const CString& cadReg, const CString& moduleFolder, const KOBAR_TranslationDB& texts);

// The host profile to start with: the remembered one (UseProfile), or the one the user chooses in
// the profile dialog when asked to (ShowProfiles) or when the remembered one is gone. It becomes the
// host's current profile and gets the application's plot configurations and plot style tables.
// Without the host's profiles key nothing happens. A profile name is stored as typed.
void prepareHostProfile(KOBAR_SystemDB& system, const CString& cadReg, const CString& root, KOBAR_TranslationDB& texts);
