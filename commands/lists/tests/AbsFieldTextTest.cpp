// The texts of a BVBS record as a bending machine reads them: printable ASCII, no "@" that would
// open a field, no line break that would end the record.
#include "AbsFieldText.h"

#include <gtest/gtest.h>

namespace {

TEST(AbsFieldTextTest, EveryTextBecomesPrintableAsciiOfTheSameMeaning)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* written;
    } cases[] = {
        {L"Slab 1/A-3", L"Slab 1/A-3"},
        {L"A@B", L"A_B"},
        {L"Straße Ölweg Übergang äöü", L"Strasse Oelweg Uebergang aeoeue"},
        {L"Béton Łódź Œuvre", L"Beton Lodz OEuvre"},
        {L"two\r\nlines\there", L"two  lines here"},
        {L"5\u00d75 \u00f7 \u20ac \u2713 \x7f\x01", L"5x5 _ _ _ __"},
        {L"\u00a0", L" "},
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(CString(text.typed));
        EXPECT_EQ(absFieldText(text.typed), CString(text.written));
    }
}

} // namespace
