/*
 * Checks string lengths and the conversions between variant types, including the ones that must
 * fail. The conversions run from a table whose entries are plain copies of the variants above it,
 * so they share those variants' strings.
 */
#include "com/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(VariantTest, StringsKnowTheirLength)
{
    BSTR text = SysAllocString(L"Höhe");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 4u);
    EXPECT_EQ(std::wstring(text), L"Höhe");
    SysFreeString(text);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    // A null string has length 0, so callers need not test for null first.
    EXPECT_EQ(SysStringLen(nullptr), 0u);
}

// What the palette's values convert to, and what does not convert.
TEST(VariantTest, ChangeTypeConvertsNumbersSwitchesAndTexts)
{
    struct Case {
        VARIANT from;
        VARTYPE to;
        HRESULT result;
        double number;
    };
    VARIANT real{};
    real.vt = VT_R8;
    real.dblVal = 2.6;
    VARIANT yes{};
    yes.vt = VT_BOOL;
    yes.boolVal = VARIANT_TRUE;
    VARIANT huge{};
    huge.vt = VT_R8;
    huge.dblVal = 1e12;
    VARIANT text{};
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L" 3.5 ");
    VARIANT word{};
    word.vt = VT_BSTR;
    word.bstrVal = SysAllocString(L"drei");
    const Case cases[] = {
        {real, VT_I4, S_OK, 3}, {yes, VT_I4, S_OK, -1}, {huge, VT_I4, DISP_E_TYPEMISMATCH, 0},
        {text, VT_R8, S_OK, 3.5}, {word, VT_R8, DISP_E_TYPEMISMATCH, 0}, {real, VT_BOOL, S_OK, -1},
    };
    for (const Case& c : cases) {
        ScopedVariant out;
        EXPECT_EQ(VariantChangeType(&out, &c.from, 0, c.to), c.result) << c.to;
        if (c.result != S_OK)
            continue;
        EXPECT_EQ(out->vt, c.to);
        // The union member read must match the type converted to.
        const double got = c.to == VT_R8 ? out->dblVal : c.to == VT_BOOL ? out->boolVal : out->lVal;
        EXPECT_DOUBLE_EQ(got, c.number);
    }
    ScopedVariant asText;
    ASSERT_EQ(VariantChangeType(&asText, &real, 0, VT_BSTR), S_OK);
    EXPECT_EQ(std::wstring(asText->bstrVal), L"2.6");
    // Cleared once, through the originals: clearing the table's copies as well would free the
    // strings twice.
    VariantClear(&text);
    VariantClear(&word);
    EXPECT_EQ(text.vt, VT_EMPTY);
}
