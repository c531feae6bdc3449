/*
 * Edits a window's vector of items and keeps its selection index, current, on the same item as
 * others come and go; -1 means nothing is selected. The functions that take a reference expect an
 * existing list. Those that take a pointer turn a null list into -1 before they reach the items.
 */
#include "mfc/ItemList.h"

#include "win/TextCase.h"

#include <algorithm>
#include <cwchar>

bool validIndex(const WindowState& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.items.size();
}

int addItem(WindowState& list, const CString& text, bool sorted)
{
    auto position = list.items.end();
    // The binary search needs items already in collate order. Adding "b" to a, b, c gives index 2,
    // after its equal.
    if (sorted)
        position = std::upper_bound(list.items.begin(), list.items.end(), text, [](const CString& t, const ListItem& item) {
            return collate(t.str(), item.text.str()) < 0;
        });
    // Taken before the insert, which invalidates the iterator.
    const int index = static_cast<int>(position - list.items.begin());
    list.items.insert(position, ListItem{text, {}, 0, false});
    // With current 2, an insert at 1 moves the selection to 3; a current of -1 is below any index
    // and stays.
    if (list.current >= index)
        ++list.current;
    return index;
}

int insertItem(WindowState& list, int index, const CString& text)
{
    if (index == -1)
        index = static_cast<int>(list.items.size());
    if (index < 0 || static_cast<size_t>(index) > list.items.size())
        return -1;
    list.items.insert(list.items.begin() + index, ListItem{text, {}, 0, false});
    if (list.current >= index)
        ++list.current;
    return index;
}

int deleteItem(WindowState& list, int index)
{
    if (!validIndex(list, index))
        return -1;
    list.items.erase(list.items.begin() + index);
    if (list.current == index)
        list.current = -1;
    else if (list.current > index)
        --list.current;
    return static_cast<int>(list.items.size());
}

void clearItems(WindowState& list)
{
    list.items.clear();
    list.current = -1;
}

int findItem(const WindowState& list, int start, const CString& text, bool wholeText)
{
    const int count = static_cast<int>(list.items.size());
    // A start that is no valid index, -1 or past the end, begins at item 0.
    const int first = validIndex(list, start) ? start + 1 : 0;
    for (int step = 0; step < count; ++step) {
        // With 4 items and start 2 the order is 3, 0, 1, 2, so the start item itself is tried
        // last. An empty list never reaches the modulo.
        const int index = (first + step) % count;
        const std::wstring& candidate = list.items[static_cast<size_t>(index)].text.str();
        const bool fits = wholeText ? compareNoCase(candidate, text.str()) == 0
                                    : candidate.size() >= static_cast<size_t>(text.GetLength()) &&
                                          compareNoCase(std::wstring_view(candidate).substr(0, static_cast<size_t>(text.GetLength())),
                                                        text.str()) == 0;
        if (fits)
            return index;
    }
    return -1;
}

int itemText(const WindowState* list, int index, CString& text)
{
    if (!list || !validIndex(*list, index))
        return -1;
    text = list->items[static_cast<size_t>(index)].text;
    return text.GetLength();
}

int copyItemText(const WindowState* list, int index, LPTSTR buffer)
{
    CString text;
    if (itemText(list, index, text) < 0 || !buffer)
        return -1;
    // The buffer must hold the whole text and its terminator, since no size is passed.
    std::wcscpy(buffer, text.GetString());
    return text.GetLength();
}

int setItemData(WindowState* list, int index, DWORD_PTR data)
{
    if (!list || !validIndex(*list, index))
        return -1;
    list->items[static_cast<size_t>(index)].data = data;
    return 0;
}

DWORD_PTR itemData(const WindowState* list, int index)
{
    return list && validIndex(*list, index) ? list->items[static_cast<size_t>(index)].data
                                             : static_cast<DWORD_PTR>(-1);
}

int findItem(const WindowState* list, int start, LPCTSTR text, bool wholeText)
{
    return list ? findItem(*list, start, CString(text), wholeText) : -1;
}
