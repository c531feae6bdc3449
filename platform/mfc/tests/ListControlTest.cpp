/*
 * Exercises combo and list boxes without a dialog or a template. A test fills in a plain
 * WindowState, attaches a control object to it, works through the control's calls and checks both
 * their results and the items left in the state. The style set before the items are added decides
 * on sorting and on multiple selection.
 */
#include "mfc/CComboBox.h"
#include "mfc/CListBox.h"
#include "mfc/WindowState.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> itemsOf(const WindowState& list)
{
    std::vector<std::wstring> texts;
    for (const ListItem& item : list.items)
        texts.push_back(item.text.str());
    return texts;
}

TEST(ComboBox, SortsFindsAndSelectsLikeTheToolkit)
{
    WindowState window;
    window.kind = ControlKind::ComboBox;
    window.style = CBS_DROPDOWNLIST | CBS_SORT;
    CComboBox combo;
    ASSERT_TRUE(combo.Attach(&window));
    for (const wchar_t* text : {L"Bügel", L"balken", L"Außen", L"Decke", L"Auflager"})
        combo.AddString(text);
    // Dictionary order: umlauts with their base letter, case only breaking ties.
    EXPECT_EQ((std::vector<std::wstring>{L"Auflager", L"Außen", L"balken", L"Bügel", L"Decke"}), itemsOf(window));

    // A search starts after the given index. Items 2 and 3 begin with b, so starting at 2 finds 3,
    // and starting at 3 wraps round to 2. The empty prefix matches the first item, while an exact
    // search needs the whole text, so "Bü" finds nothing.
    struct Case {
        int expected;
        int actual;
    } cases[] = {
        {2, combo.FindString(-1, L"B")},          {3, combo.FindString(2, L"b")},
        {2, combo.FindString(3, L"b")},            // wraps around to the start
        {-1, combo.FindString(-1, L"x")},         {-1, combo.FindStringExact(-1, L"AUSSEN")}, // ß is not SS
        {3, combo.FindStringExact(-1, L"BÜGEL")}, {-1, combo.FindStringExact(-1, L"Bü")},
        {0, combo.FindString(-1, L"")},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.expected, test.actual);

    EXPECT_EQ(4, combo.SelectString(-1, L"de"));
    CString shown;
    combo.GetWindowText(shown);
    EXPECT_EQ(CString(L"Decke"), shown);
    // An index out of range is reported as an error and also clears the selection and the shown
    // text.
    EXPECT_EQ(CB_ERR, combo.SetCurSel(9));
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    combo.GetWindowText(shown);
    EXPECT_TRUE(shown.IsEmpty());

    combo.SetCurSel(3);
    // Returns the number of items left. "Bügel" was selected at 3 and is now at 2.
    EXPECT_EQ(4, combo.DeleteString(0)); // the selection moves with its item
    EXPECT_EQ(2, combo.GetCurSel());
    EXPECT_EQ(0, combo.SetItemData(2, 42));
    EXPECT_EQ(42u, combo.GetItemData(2));
    EXPECT_EQ(static_cast<DWORD_PTR>(CB_ERR), combo.GetItemData(9));
    EXPECT_EQ(1, combo.InsertString(1, L"zuletzt?")); // InsertString does not sort
    EXPECT_EQ(CB_ERR, combo.InsertString(9, L"x"));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
}

TEST(ListBox, SingleAndMultipleSelection)
{
    WindowState single;
    single.kind = ControlKind::ListBox;
    CListBox list;
    list.Attach(&single);
    for (const wchar_t* text : {L"c", L"a", L"b"})
        list.AddString(text);
    EXPECT_EQ((std::vector<std::wstring>{L"c", L"a", L"b"}), itemsOf(single));
    EXPECT_EQ(1, list.SetCurSel(1));
    // SetSel and GetSelCount belong to lists with multiple selection and fail here, just as
    // SetCurSel fails on the other list below.
    EXPECT_EQ(LB_ERR, list.SetSel(0));
    EXPECT_EQ(LB_ERR, list.GetSelCount());
    CString text;
    EXPECT_EQ(1, list.GetText(1, text));
    EXPECT_EQ(LB_ERR, list.GetText(5, text));

    WindowState multiple;
    multiple.kind = ControlKind::ListBox;
    multiple.style = LBS_MULTIPLESEL;
    CListBox many;
    many.Attach(&multiple);
    for (const wchar_t* textItem : {L"x", L"y", L"z"})
        many.AddString(textItem);
    EXPECT_EQ(LB_ERR, many.SetCurSel(0));
    many.SetSel(0);
    many.SetSel(2);
    int selected[3] = {};
    EXPECT_EQ(2, many.GetSelItems(3, selected));
    EXPECT_EQ(2, selected[1]);
    // Index -1 addresses the whole list, so both selected items are cleared at once.
    many.SetSel(-1, FALSE);
    EXPECT_EQ(0, many.GetSelCount());
}

} // namespace
