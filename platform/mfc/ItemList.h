#pragma once
// The item list behind combo boxes and list boxes: adding in sorted or given order, removing, and
// the two searches the toolkit offers (by prefix and by whole text, both without case).
#include "mfc/WindowState.h"

// Index of the new item; a sorted list puts it after the items that sort equal to it.
int addItem(WindowState& list, const CString& text, bool sorted);
// -1 for an index past the end (-1 appends).
int insertItem(WindowState& list, int index, const CString& text);
// The count left, or -1 for a bad index. The selection follows the items it was on.
int deleteItem(WindowState& list, int index);
void clearItems(WindowState& list);
// Searches after index start (-1: from the first item) to the end and then from the first item
// on, as the toolkit does. -1 when nothing fits.
int findItem(const WindowState& list, int start, const CString& text, bool wholeText);
bool validIndex(const WindowState& list, int index);

// The calls combo boxes and list boxes share; a null list (no window) or a bad index answers -1
// (CB_ERR, LB_ERR).
int itemText(const WindowState* list, int index, CString& text);
int copyItemText(const WindowState* list, int index, LPTSTR buffer);
int setItemData(WindowState* list, int index, DWORD_PTR data);
DWORD_PTR itemData(const WindowState* list, int index);
int findItem(const WindowState* list, int start, LPCTSTR text, bool wholeText);
