#pragma once
// The set-up program's writes: the installer's values, the chosen host, the drawing defaults'
// languages and the menu files of the application language.
#include "mfc/CString.h"

class KOBAR_SystemDB;
class KOBAR_TranslationDB;
struct KOBAR_RegisterData;

// The installer's command line "R <ApplLang> <MainVersion> <SubVersion> <ApplType>": the four
// values written into the loaded installation settings, in this order, each as typed (ApplType is
// the rest of the line). A missing field is written empty. False at the first failed write.
bool saveInstallerValues(KOBAR_SystemDB& system, const CString& commandLine);

// The chosen installation (its name, program and registry path) and the application language. In
// the installer's run the remembered host profile belongs to the host registered before and is
// forgotten. False at the first failed write; the values after it stay as they were.
bool saveCadChoice(KOBAR_SystemDB& system, const KOBAR_RegisterData& data);

// The text and table language of new drawings (tbl_Dwg_Common of the application database): the
// work language whose column is the application language's. Without such a work language both stay
// as they are.
bool setDrawingLanguages(const CString& applicationDatabase, const KOBAR_TranslationDB& texts);

// Copies the menu files (.cui, .mnu, .mnr) of the language (Languages\QZTR_Kobar_2012_<language>.*)
// over the active ones; every file is tried. False when one could not be copied.
bool copyLanguageMenus(const CString& menuFolder, const CString& languageName);
