/*
 * Writes what a set-up run decides: values into the settings tables, and menu files over the
 * active ones. The functions do not call each other; their caller sets the order and passes in the
 * opened databases, except that setDrawingLanguages opens the application database itself.
 * Database writes are chained with &&, so the first failure ends the chain and earlier writes are
 * not taken back here.
 */
#include "RegistrationSteps.h"

#include "KOBAR_RegisterData.h"

#include "InstallationFolder.h"
#include "KOBAR_SystemDB.h"
#include "KOBAR_TranslationDB.h"

#include "win/FileApi.h"

namespace {

// The word before the next blank, and the text after it; the whole rest when no blank follows.
CString takeField(CString& rest)
{
    // "0 12 1" gives "0" and leaves "12 1". Two blanks in a row give an empty field between them.
    const int blank = rest.Find(L' ');
    const CString field = blank < 0 ? rest : rest.Left(blank);
    rest = blank < 0 ? CString() : rest.Mid(blank + 1);
    return field;
}

} // namespace

bool saveInstallerValues(KOBAR_SystemDB& system, const CString& commandLine)
{
    CString rest = commandLine;
    takeField(rest); // the mode
    const CString applLang = takeField(rest);
    const CString mainVersion = takeField(rest);
    const CString subVersion = takeField(rest);
    // The rest is stored uncut, so an application type may contain blanks: "R 0 12 1 Full
    // Edition's" stores "Full Edition's".
    return system.setValue(L"ApplLang", applLang) && system.setValue(L"MainVersion", mainVersion) &&
           system.setValue(L"SubVersion", subVersion) && system.setValue(L"ApplType", rest);
}

bool saveCadChoice(KOBAR_SystemDB& system, const KOBAR_RegisterData& data)
{
    // Must be a valid index of the three lists; the dialog sets it before it closes with IDOK.
    const int i = data.selection;
    return system.setValue(L"CadName", data.names[i]) && system.setValue(L"CadPath", data.programPaths[i]) &&
           system.setValue(L"CadReg", data.registryPaths[i]) &&
           (data.mode != L'R' || system.setValue(L"UseProfile", L"")) &&
           system.setIntValue(L"ApplLang", data.applLang, true);
}

bool setDrawingLanguages(const CString& applicationDatabase, const KOBAR_TranslationDB& texts)
{
    const CStringArray& workLanguages = texts.workLanguageNames();
    int workLanguage = -1;
    for (int i = 0; i < workLanguages.GetSize(); ++i)
        if (workLanguages[i] == texts.applLanguageName())
            workLanguage = i;
    // Nothing to change counts as success, so the set-up goes on.
    if (workLanguage < 0)
        return true;
    KOBAR_SystemDB appldata;
    return appldata.openDatabase(applicationDatabase) && appldata.loadTable(L"tbl_Dwg_Common") &&
           appldata.setIntValue(L"textLanguage", workLanguage, false) &&
           appldata.setIntValue(L"tableLanguage", workLanguage, false);
}

bool copyLanguageMenus(const CString& menuFolder, const CString& languageName)
{
    bool copied = true;
    for (const wchar_t* extension : {L".cui", L".mnu", L".mnr"}) {
        const CString source = menuFolder + L"Languages\\" + kMenuGroupName + L"_" + languageName + extension;
        // The copy stands before "&& copied" so that it runs even after an earlier one failed.
        // FALSE lets it replace an existing file.
        copied = CopyFileW(source, menuFolder + kMenuGroupName + extension, FALSE) && copied;
    }
    return copied;
}
