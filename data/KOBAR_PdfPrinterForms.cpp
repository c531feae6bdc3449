/*
 * Writes a paper list as numbered registry subkeys below the printer's CustomForms key of the
 * current user. Both public writers go through one routine, which checks that the driver's key
 * exists, makes the parent keys, clears the old forms and writes one subkey per paper. Nothing is
 * rolled back: the first failing step ends the work with false.
 */
#include "KOBAR_PdfPrinterForms.h"

#include "KOBAR_PaperList.h"

#include "RegistryKeyHandle.h"

#include "mfc/CString.h"

#include <initializer_list>
#include <string>

namespace {

const wchar_t* const kDriverKey5 = L"Software\\Tracker Software\\PDF-XChange 5";
const wchar_t* const kDriverKey6 = L"Software\\Tracker Software\\PDF-XChange 6";
const wchar_t* const kProfileKey5 =
    L"Software\\Tracker Software\\PDF-XChange 5\\PDF-XChange Printer 2012\\Profiles\\Kobar_XCHG_PDF";
const wchar_t* const kPrinterKey6 = L"Software\\Tracker Software\\PDF-XChange 6\\PDF-XChange Standard V6";
// The driver reads a form name from a buffer of this many characters, terminator included.
constexpr int kFormNameBuffer = 260;

bool keyExists(const wchar_t* path)
{
    RegistryKeyHandle key;
    return key.open(HKEY_CURRENT_USER, path, KEY_READ) == ERROR_SUCCESS;
}

CString formName(int position)
{
    CString name;
    // Four digits with leading zeros: position 7 becomes "0007". Deleting and writing both take
    // their key names from here, so they must agree.
    name.Format(L"%04d", position);
    return name;
}

bool writeForm(HKEY forms, int position, const CString& name, int width, int height)
{
    RegistryKeyHandle form;
    return form.create(forms, formName(position), KEY_WRITE) == ERROR_SUCCESS && form.setText(nullptr, L"ParamItem") &&
           form.setText(L"Name", name.Left(kFormNameBuffer - 1)) &&
           form.setNumber(L"Width", static_cast<DWORD>(width)) && form.setNumber(L"Height", static_cast<DWORD>(height));
}

// Opens or creates each key in turn, then renews the forms below the last one.
bool writeForms(const wchar_t* driverKey, std::initializer_list<std::wstring> keys, const KOBAR_PaperList& papers)
{
    // Tested before any key is created, so a user without the driver gets no keys for it.
    if (!keyExists(driverKey))
        return false;
    for (const std::wstring& path : keys) {
        RegistryKeyHandle key;
        if (!key.openOrCreate(HKEY_CURRENT_USER, path.c_str(), KEY_READ, KEY_WRITE))
            return false;
    }
    // The last key of the list is the parent of the forms, so callers must pass at least one key
    // and put the parent last.
    const std::wstring formsPath = std::wstring(*(keys.end() - 1)) + L"\\CustomForms";
    RegistryKeyHandle forms;
    if (forms.open(HKEY_CURRENT_USER, formsPath.c_str(), KEY_ALL_ACCESS) == ERROR_SUCCESS) {
        // Counts up from 0001 and stops at the first number that cannot be deleted, so forms
        // behind a gap in the numbering stay.
        for (int position = 1; RegDeleteKeyW(forms.get(), formName(position)) == ERROR_SUCCESS; ++position) {
        }
    } else if (forms.create(HKEY_CURRENT_USER, formsPath.c_str(), KEY_ALL_ACCESS) != ERROR_SUCCESS) {
        return false;
    }
    for (int i = 0; i < papers.count(); ++i)
        if (!writeForm(forms.get(), i + 1, papers.nameAt(i), papers.widthAt(i), papers.heightAt(i)))
            return false;
    return true;
}

} // namespace

namespace KOBAR_PdfPrinterForms {

bool isVersion5Installed()
{
    return keyExists(kDriverKey5);
}

bool isVersion6Installed()
{
    return keyExists(kDriverKey6);
}

bool writePdfPaperSizes5(const KOBAR_PaperList& papers)
{
    const std::wstring profile = kProfileKey5;
    // Cuts the profile path before "\Profiles", which leaves the printer's key. The three keys
    // then go in from parent to child.
    const std::wstring printer = profile.substr(0, profile.rfind(L"\\Profiles"));
    if (!writeForms(kDriverKey5, {printer, printer + L"\\Profiles", profile}, papers))
        return false;
    // Reached only after the forms were written, so a false from here does not mean that the forms
    // are missing.
    RegistryKeyHandle save;
    return save.openOrCreate(HKEY_CURRENT_USER, (profile + L"\\Save").c_str(), KEY_READ, KEY_WRITE);
}

bool writePdfPaperSizes6(const KOBAR_PaperList& papers)
{
    return writeForms(kDriverKey6, {kPrinterKey6}, papers);
}

} // namespace KOBAR_PdfPrinterForms
