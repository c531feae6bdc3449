/*
 * Carries out one step of a user on a dialog's control, and describes a control as text.
 * applyDialogAction finds the control, refuses one that is disabled or hidden, and passes the step
 * to the function for its kind. Those functions change the control's state and notify the parent
 * in the order a handler would meet with a real user, so moving a notification changes what
 * handlers read. An empty result means the step was carried out, and a text says why it could not
 * be. describeControl only reads the state.
 */
#include "mfc/DialogActions.h"

#include "mfc/CSpinButtonCtrl.h"
#include "mfc/ItemList.h"
#include "mfc/MultiLineEdit.h"
#include "mfc/Notifications.h"
#include "mfc/PictureBitmaps.h"
#include "mfc/WindowState.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace {

using Failure = std::optional<std::wstring>;

std::wstring controlName(HWND control) { return L"control " + std::to_wstring(control->id); }

CWnd* object(HWND control) { return CWnd::FromHandle(control); }

// Moves the focus without calling OnSetFocus or OnKillFocus, unlike CWnd::SetFocus.
void focus(HWND control)
{
    setFocusedWindow(control);
    if (control->parent)
        control->parent->focus = control;
}

void leave(HWND control)
{
    // A handler may have moved the focus elsewhere in the meantime; then it stays where the
    // handler put it.
    if (focusedWindow() == control)
        setFocusedWindow(nullptr);
}

bool isAutomatic(const WindowState& button)
{
    // The plain types BS_CHECKBOX and BS_RADIOBUTTON leave the check mark to the program; the
    // other types change it themselves on a click.
    const DWORD type = button.style & BS_TYPEMASK;
    return button.kind == ControlKind::CheckBox ? type != BS_CHECKBOX : type != BS_RADIOBUTTON;
}

// The radio buttons of the group that holds the button.
std::vector<HWND> groupOf(HWND button)
{
    // A group runs from a control with WS_GROUP up to the next one that has it, in the order of
    // the children. With radio buttons A (WS_GROUP), B, C (WS_GROUP) and D, the group of B is A
    // and B. The button must be among its parent's children, since the walk starts from its place
    // there.
    const auto& children = button->parent->children;
    auto at = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == button; });
    auto first = at;
    while (first != children.begin() && !((*first)->style & WS_GROUP))
        --first;
    std::vector<HWND> group;
    for (auto it = first; it != children.end(); ++it) {
        if (it != first && ((*it)->style & WS_GROUP))
            break;
        if ((*it)->kind == ControlKind::RadioButton)
            group.push_back(it->get());
    }
    return group;
}

Failure click(HWND control)
{
    // The check mark changes before BN_CLICKED is sent, so the handler reads the new state.
    // Controls that are no buttons return from the switch, before focus or notification.
    switch (control->kind) {
    case ControlKind::CheckBox:
        if (isAutomatic(*control))
            control->check = control->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case ControlKind::RadioButton:
        if (isAutomatic(*control)) {
            // The whole group is cleared first, the button itself included, which leaves exactly
            // one checked.
            for (HWND other : groupOf(control))
                other->check = BST_UNCHECKED;
            control->check = BST_CHECKED;
        }
        break;
    case ControlKind::PushButton:
        break;
    default:
        return controlName(control) + L" is not a button";
    }
    focus(control);
    notifyParent(control, BN_CLICKED);
    return std::nullopt;
}

Failure typeInto(HWND control, const std::wstring& text)
{
    if (control->style & ES_READONLY)
        return controlName(control) + L" is read-only";
    // Checked before anything changes, so refused text leaves the control as it was. An empty text
    // passes, which lets a number field be cleared.
    if ((control->style & ES_NUMBER) && !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return controlName(control) + L" accepts digits only, not \"" + text + L"\"";
    // Each replacement puts two characters in the place of two, so the search goes on at + 2, just
    // behind the inserted line end.
    std::wstring typed = text;
    // A script line holds no line break: "\n" stands for Enter in a multi-line edit, which types
    // the CR LF that ends a line there.
    if (control->style & ES_MULTILINE)
        for (size_t at = typed.find(L"\\n"); at != std::wstring::npos; at = typed.find(L"\\n", at + 2))
            typed.replace(at, 2, L"\r\n");
    // Text over the limit is cut, not refused: with a limit of 5, "1234567" becomes "12345". A
    // line end counts as two characters, because the limit applies after the conversion.
    if (control->textLimit > 0 && typed.size() > static_cast<size_t>(control->textLimit))
        typed.resize(static_cast<size_t>(control->textLimit));
    focus(control);
    notifyParent(control, EN_SETFOCUS);
    object(control)->SetWindowText(typed.c_str()); // EN_UPDATE, EN_CHANGE
    // The caret ends up behind the last character typed, with nothing selected.
    control->selectionStart = control->selectionEnd = static_cast<int>(typed.size());
    // The focus is given up before EN_KILLFOCUS, so a handler that puts it back on the control is
    // not undone afterwards.
    leave(control);
    notifyParent(control, EN_KILLFOCUS);
    return std::nullopt;
}

Failure typeIntoCombo(HWND control, const std::wstring& text)
{
    focus(control);
    control->text = text;
    // The selection follows the typed text and is settled before the notifications, so handlers
    // see text and selection in agreement.
    control->current = findItem(*control, -1, CString(text), true);
    notifyParent(control, CBN_EDITUPDATE);
    notifyParent(control, CBN_EDITCHANGE);
    leave(control);
    notifyParent(control, CBN_KILLFOCUS);
    return std::nullopt;
}

Failure spinTo(HWND control, const std::wstring& text)
{
    int value = 0;
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        // stoi stops at the first character that does not fit: "12x" uses two of three characters
        // and is refused here. The exception joins the path for text with no number or one out of
        // range.
        if (used != text.size())
            throw std::invalid_argument("trailing text");
    } catch (const std::exception&) {
        return controlName(control) + L" takes a whole number, not \"" + text + L"\"";
    }
    auto* spin = static_cast<CSpinButtonCtrl*>(object(control));
    const int current = spin->GetPos32(); // a number buddy's text is the position the user sees
    const int target = spinPositionFor(*control, value);
    NMUPDOWN change{};
    change.iPos = current;
    // The change is offered as a difference: going from 3 to 8 sends iPos 3 and iDelta 5, while
    // the spin button still stands at 3.
    change.iDelta = target - current;
    change.hdr.code = UDN_DELTAPOS;
    // A nonzero answer keeps the old position and sends no scroll messages. The step still counts
    // as carried out.
    if (notifyParent(control, change.hdr) != 0)
        return std::nullopt; // the dialog refused the change, as it may
    // Set before the scroll messages, so that their handlers read the new position from the
    // control.
    spin->SetPos32(target);
    const bool horizontal = (control->style & UDS_HORZ) != 0;
    scrollParent(control, horizontal, SB_THUMBPOSITION, target);
    scrollParent(control, horizontal, SB_ENDSCROLL, target);
    return std::nullopt;
}

Failure setText(HWND control, const std::wstring& text)
{
    switch (control->kind) {
    case ControlKind::Edit:
        return typeInto(control, text);
    case ControlKind::ComboBox:
        // CBS_DROPDOWNLIST covers the type bits, so comparing under that mask tells the two
        // drop-down types apart; testing for CBS_DROPDOWN alone would match both.
        if ((control->style & CBS_DROPDOWNLIST) == CBS_DROPDOWN)
            return typeIntoCombo(control, text);
        return controlName(control) + L" is a drop-down list: choose an item";
    case ControlKind::SpinButton:
        return spinTo(control, text);
    default:
        return controlName(control) + L" takes no typed text";
    }
}

// The list control's rows change selection one by one, each with its own notification.
void selectRows(HWND control, const std::vector<bool>& selected)
{
    // The rows are taken from top to bottom and unchanged ones send nothing. Moving a single
    // selection from row 0 to row 2 first reports row 0 as deselected, and at that moment a
    // handler finds no row selected. The vector needs an entry for every row.
    for (size_t i = 0; i < control->items.size(); ++i) {
        const bool was = control->items[i].selected;
        if (was == selected[i])
            continue;
        control->items[i].selected = selected[i];
        // Deselecting leaves the current row alone; clearSelection resets it itself.
        if (selected[i])
            control->current = static_cast<int>(i);
        NMLISTVIEW change{};
        change.hdr.code = LVN_ITEMCHANGED;
        change.iItem = static_cast<int>(i);
        change.uChanged = LVIF_STATE;
        change.uOldState = was ? LVIS_SELECTED : 0;
        change.uNewState = selected[i] ? LVIS_SELECTED : 0;
        notifyParent(control, change.hdr);
    }
}

bool multipleSelection(const WindowState& control)
{
    if (control.kind == ControlKind::ListBox)
        return (control.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    return control.kind == ControlKind::ListCtrl && !(control.style & LVS_SINGLESEL);
}

Failure chooseItem(HWND control, int index)
{
    // Checked before the focus moves, and needed because the index is used below to reach into the
    // items.
    if (!validIndex(*control, index))
        return controlName(control) + L" has no item " + std::to_wstring(index);
    focus(control);
    switch (control->kind) {
    case ControlKind::ComboBox:
        control->current = index;
        // A drop-down's edit field takes the item's text only after the notification, as in
        // Windows: its handler still reads what the user had typed there.
        if ((control->style & CBS_DROPDOWNLIST) == CBS_DROPDOWN) {
            notifyParent(control, CBN_SELCHANGE);
            control->text = control->items[static_cast<size_t>(index)].text;
            return std::nullopt;
        }
        control->text = control->items[static_cast<size_t>(index)].text;
        notifyParent(control, CBN_SELCHANGE);
        return std::nullopt;
    case ControlKind::ListBox:
        // With multiple selection the item joins those already selected; otherwise it replaces
        // them.
        if (!multipleSelection(*control))
            for (ListItem& item : control->items)
                item.selected = false;
        control->items[static_cast<size_t>(index)].selected = true;
        control->current = index;
        notifyParent(control, LBN_SELCHANGE);
        return std::nullopt;
    case ControlKind::ListCtrl: {
        // The wanted state of all rows is built first and selectRows sends the differences. With
        // row 0 of three selected, choosing row 2 gives true, false, true in a multiple selection
        // and false, false, true in a single one. Choosing a row that is already the only one
        // selected sends nothing.
        std::vector<bool> selected;
        for (const ListItem& item : control->items)
            selected.push_back(multipleSelection(*control) && item.selected);
        selected[static_cast<size_t>(index)] = true;
        selectRows(control, selected);
        return std::nullopt;
    }
    default:
        return controlName(control) + L" has no items to choose from";
    }
}

Failure chooseText(HWND control, const std::wstring& text)
{
    const auto& items = control->items;
    // An item with exactly this text is preferred; findItem is asked only when there is none.
    auto it = std::find_if(items.begin(), items.end(), [&](const ListItem& item) { return item.text.str() == text; });
    int index = it != items.end() ? static_cast<int>(it - items.begin()) : findItem(*control, -1, CString(text), true);
    if (index < 0)
        return controlName(control) + L" has no item \"" + text + L"\"";
    return chooseItem(control, index);
}

Failure clearSelection(HWND control)
{
    if (control->kind == ControlKind::ListCtrl) {
        // The current row is reset only after the rows have sent their notifications, so their
        // handlers still find the old one.
        selectRows(control, std::vector<bool>(control->items.size(), false));
        control->current = -1;
        return std::nullopt;
    }
    if (control->kind != ControlKind::ListBox)
        return controlName(control) + L" is no list";
    for (ListItem& item : control->items)
        item.selected = false;
    control->current = -1;
    notifyParent(control, LBN_SELCHANGE);
    return std::nullopt;
}

Failure setCheck(HWND control, bool checked)
{
    if (control->kind != ControlKind::CheckBox && control->kind != ControlKind::RadioButton)
        return controlName(control) + L" is no check box or radio button";
    // A click can only set a radio button, and its mark goes when another one of the group is
    // clicked.
    if (control->kind == ControlKind::RadioButton && !checked)
        return controlName(control) + L" is a radio button: check another one of its group";
    // A control already in the wanted state is not clicked, so no BN_CLICKED is sent and an
    // automatic check box does not flip the wrong way.
    if ((control->check == BST_CHECKED) == checked)
        return std::nullopt;
    return click(control);
}

CPoint middleOf(HWND control) { return {control->clientWidth / 2, control->clientHeight / 2}; }

Failure turnWheel(HWND control, int notches)
{
    const CPoint at = middleOf(control);
    // The sign of notches gives the direction and its size the number of calls: -3 sends three
    // separate steps of -WHEEL_DELTA, and 0 sends none.
    const short delta = notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA;
    for (int i = 0; i < std::abs(notches); ++i)
        object(control)->OnMouseWheel(0, delta, at);
    return std::nullopt;
}

Failure dragWithMiddleButton(HWND control, const std::wstring& offset)
{
    int dx = 0;
    int dy = 0;
    wchar_t rest = 0;
    // The third conversion is there to catch trailing text: "10,-5" converts two values and
    // passes, "10,-5x" converts three and "10" only one, and both are refused.
    if (std::swscanf(offset.c_str(), L"%d,%d%lc", &dx, &dy, &rest) != 2)
        return controlName(control) + L": a drag is \"dx,dy\" in pixels, not \"" + offset + L"\"";
    const CPoint from = middleOf(control);
    const CPoint to(from.x + dx, from.y + dy);
    // The drag starts at the middle of the control and reaches its goal in one move. On release
    // the flags are 0, since the button is no longer down.
    object(control)->OnMButtonDown(MK_MBUTTON, from);
    object(control)->OnMouseMove(MK_MBUTTON, to);
    object(control)->OnMButtonUp(0, to);
    return std::nullopt;
}

Failure doubleClickMiddleButton(HWND control)
{
    const CPoint at = middleOf(control);
    // The order Windows uses for a double click: the second press arrives as the double-click
    // message in place of another button-down, and each press has its release.
    object(control)->OnMButtonDown(MK_MBUTTON, at);
    object(control)->OnMButtonUp(0, at);
    object(control)->OnMButtonDblClk(MK_MBUTTON, at);
    object(control)->OnMButtonUp(0, at);
    return std::nullopt;
}

} // namespace

std::optional<std::wstring> applyDialogAction(HWND dialog, const DialogAction& action)
{
    // Has to come before the lookup, which would otherwise demand a control for it.
    if (action.kind == DialogAction::Kind::Answer)
        return std::nullopt; // the driver queues it
    HWND control = dialog->child(action.control);
    if (!control)
        return L"dialog " + std::to_wstring(dialog->id) + L" has no control " + std::to_wstring(action.control);
    // A control that is both disabled and hidden is reported as disabled.
    if (!control->enabled || !control->visible)
        return controlName(control) + (control->enabled ? L" is hidden" : L" is disabled");
    switch (action.kind) {
    case DialogAction::Kind::Set:
        return setText(control, action.text);
    case DialogAction::Kind::Check:
        return setCheck(control, true);
    case DialogAction::Kind::Uncheck:
        return setCheck(control, false);
    case DialogAction::Kind::Choose:
        return chooseText(control, action.text);
    case DialogAction::Kind::ChooseIndex:
        return chooseItem(control, action.index);
    case DialogAction::Kind::ClearSelection:
        return clearSelection(control);
    case DialogAction::Kind::Click:
        return click(control);
    case DialogAction::Kind::Wheel:
        return turnWheel(control, action.index);
    case DialogAction::Kind::MiddleDrag:
        return dragWithMiddleButton(control, action.text);
    case DialogAction::Kind::MiddleDoubleClick:
        return doubleClickMiddleButton(control);
    case DialogAction::Kind::Answer:
    // Looking changes nothing, but it has passed the checks above, so it too fails on a missing,
    // disabled or hidden control.
    case DialogAction::Kind::Look:
        break;
    }
    return std::nullopt;
}

std::wstring colourText(COLORREF color)
{
    // Red, green, blue in decimal: RGB(255, 128, 0) becomes "255,128,0".
    return std::to_wstring(GetRValue(color)) + L"," + std::to_wstring(GetGValue(color)) + L"," +
           std::to_wstring(GetBValue(color));
}

// Builds one line, for example: control 7: items "A", "B"; selected "B", disabled. The parts after
// the content appear only where they apply, so an enabled and visible control has no word about
// either.
std::wstring describeControl(HWND control)
{
    auto quoted = [](const CString& text) { return L"\"" + text.str() + L"\""; };
    std::wstring shown = controlName(control) + L": ";
    const bool isList = control->kind == ControlKind::ComboBox || control->kind == ControlKind::ListBox ||
                        control->kind == ControlKind::ListCtrl;
    if (isList) {
        shown += L"items";
        for (size_t i = 0; i < control->items.size(); ++i)
            shown += (i == 0 ? L" " : L", ") + quoted(control->items[i].text);
        std::wstring selected;
        // With multiple selection the items' own flags count, and otherwise the current index
        // does. An index outside the items reads as none.
        if (multipleSelection(*control)) {
            for (const ListItem& item : control->items)
                if (item.selected)
                    selected += (selected.empty() ? L"" : L", ") + quoted(item.text);
        } else if (control->current >= 0 && control->current < static_cast<int>(control->items.size())) {
            selected = quoted(control->items[static_cast<size_t>(control->current)].text);
        }
        shown += L"; selected " + (selected.empty() ? std::wstring(L"none") : selected);
    } else {
        shown += quoted(control->text);
    }
    if (control->kind == ControlKind::CheckBox || control->kind == ControlKind::RadioButton)
        shown += control->check == BST_CHECKED ? L", checked" : L", unchecked";
    if (!control->tooltip.IsEmpty())
        shown += L", tooltip " + quoted(control->tooltip);
    if (control->faceColor)
        shown += L", colour " + colourText(*control->faceColor);
    // A picture the program made at run time (a preview); a resource picture is the template's own.
    if (pictureBitmap(control->bitmap))
        shown += L", picture " + describeBitmap(control->bitmap);
    if (!control->drawnView.empty())
        shown += L", showing " + control->drawnView;
    if (!control->enabled)
        shown += L", disabled";
    if (!control->visible)
        shown += L", hidden";
    return shown;
}
