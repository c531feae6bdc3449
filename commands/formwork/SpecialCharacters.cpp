/*
 * Turns a button id into its character by its offset in a table and writes it over the selection
 * of an edit control.
 */
#include "SpecialCharacters.h"

#include "mfc/CEdit.h"

#include <iterator>

namespace {

constexpr const wchar_t* kCharacters[] = {L"±", L"~", L"@", L"ø", L"Ø", L"½", L"¼", L"¾", L"¹", L"²", L"³"};
static_assert(std::size(kCharacters) == kLastSpecialCharacterButton - kFirstSpecialCharacterButton + 1);

} // namespace

const wchar_t* specialCharacter(UINT buttonId)
{
    if (buttonId < kFirstSpecialCharacterButton || buttonId > kLastSpecialCharacterButton)
        return L"";
    return kCharacters[buttonId - kFirstSpecialCharacterButton];
}

void insertSpecialCharacter(CEdit& text, UINT buttonId)
{
    text.SetFocus();
    // TRUE keeps the replacement undoable in the edit control.
    text.ReplaceSel(specialCharacter(buttonId), TRUE);
}
