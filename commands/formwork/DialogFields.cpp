/*
 * Fills and reads the name lists and number fields of the formwork dialogs. A number that fails
 * its check is reported to the user right here and the field gets the focus back, so a caller that
 * receives nothing only has to stop.
 */
#include "DialogFields.h"

#include "FormworkTexts.h"

#include "NumberText.h"
#include "ShortSysVar.h"

#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"

#include <cwchar>

namespace {

constexpr double kLeastHeight = 0.1;
constexpr double kGreatestHeight = 1000.0;

} // namespace

void fillNameList(CComboBox& list, const AcArray<CString>& names, const CString& selected)
{
    list.ResetContent();
    for (const CString& name : names)
        list.AddString(name);
    // The search starts at the top of the list.
    list.SelectString(-1, selected);
}

CString selectedName(const CComboBox& list)
{
    CString text;
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}

std::optional<double> typedNumber(KOBAR_ArxService& service, CEdit& edit, double least, double greatest,
                                  int invalidMessage, CWnd* dialog)
{
    CString text;
    edit.GetWindowText(text);
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.GetString(), &end);
    // The whole text must be a number: empty text leaves end at the start, and "2.5m" leaves it at
    // the m. Both limits are allowed values.
    if (end != text.GetString() && *end == L'\0' && value >= least && value <= greatest)
        return value;
    showModuleMessage(service, kFormworkTextGroup, invalidMessage, MB_OK | MB_ICONWARNING, dialog);
    edit.SetFocus();
    edit.SetSel(0, -1);
    return std::nullopt;
}

std::optional<double> typedHeight(KOBAR_ArxService& service, CEdit& edit, int invalidMessage, CWnd* dialog)
{
    return typedNumber(service, edit, kLeastHeight, kGreatestHeight, invalidMessage, dialog);
}

void showHeight(CEdit& edit, double height)
{
    // LUPREC is the drawing's number of decimals for lengths.
    edit.SetWindowText(doubleToString(height, shortSysVar(L"LUPREC", 4), 0));
}
