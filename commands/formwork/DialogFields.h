#pragma once
// What the formwork dialogs share in their fields: lists of names and the paper heights typed in
// an edit.
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <optional>

class CComboBox;
class CEdit;
class CWnd;
class KOBAR_ArxService;

// The list holds the names, the one given selected (none when it is not among them).
void fillNameList(CComboBox& list, const AcArray<CString>& names, const CString& selected);
// The selected item's text; empty without a selection.
CString selectedName(const CComboBox& list);

// The number in the edit, least to greatest; anything else tells the user with the message
// (13, invalidMessage), puts the focus back on the edit with its text selected and gives nothing.
std::optional<double> typedNumber(KOBAR_ArxService& service, CEdit& edit, double least, double greatest,
                                  int invalidMessage, CWnd* dialog);
// The same for a height, 0.1 to 1000 mm.
std::optional<double> typedHeight(KOBAR_ArxService& service, CEdit& edit, int invalidMessage, CWnd* dialog);
// The value as the edit shows it: with the drawing's linear precision.
void showHeight(CEdit& edit, double height);
