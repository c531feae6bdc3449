#pragma once
// What a window handle stands for: the state of a dialog or of one of its controls. The C++
// window objects (CWnd, CEdit, ...) hold only the handle and work on this state, so that several
// objects may stand for one control, as they do in the toolkit (a member attached with DDX_Control
// and the object GetDlgItem hands out).
#include "mfc/CString.h"
#include "mfc/WinUser.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CWnd;
struct HCURSOR__;

enum class ControlKind { Dialog, Edit, PushButton, CheckBox, RadioButton, GroupBox, ComboBox, ListBox, ListCtrl,
                         Static, Picture, SpinButton };

struct ListItem {
    CString text;
    std::vector<CString> subItems; // list-control columns after the first
    DWORD_PTR data = 0;
    bool selected = false;
};

inline constexpr int kHeadlessClientSize = 200;

struct HWND__ {
    HWND__() = default;
    ~HWND__();
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;

    ControlKind kind = ControlKind::Static;
    UINT id = 0;
    DWORD style = 0;
    DWORD extendedStyle = 0;
    CString text;
    bool enabled = true;
    bool visible = true;
    HWND parent = nullptr;

    // Buttons.
    int check = BST_UNCHECKED;
    // Combo boxes, list boxes and list controls; current is the selection of single-selection lists.
    std::vector<ListItem> items;
    int current = -1;
    std::vector<CString> columns;
    // Edits.
    int selectionStart = 0;
    int selectionEnd = 0;
    int textLimit = 0;
    // Spin buttons.
    // An up-down control counts down from 100 to 0 until it is given a range.
    int lower = 100;
    int upper = 0;
    int position = 0;
    int base = 10;
    HWND buddy = nullptr;
    // Bitmaps and icons shown by statics and buttons.
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
    // What a tooltip control shows while the mouse rests on the control (CToolTipCtrl::AddTool).
    CString tooltip;
    // The solid colour a control paints its whole face in (a control that answers the control-colour
    // message with a brush of its own), when it does.
    std::optional<COLORREF> faceColor;
    // What a graphics device drawing into the window showed at its last update, as a sentence.
    std::wstring drawnView;
    // Invalidated and not painted since.
    bool needsPaint = false;
    // The cursor of the window's class (SetClassLongPtr).
    HCURSOR__* classCursor = nullptr;
    // Headless windows have no layout: each counts as a square of this many pixels, so that what
    // converts pixels (a view's pan) has a size to work with.
    int clientWidth = kHeadlessClientSize;
    int clientHeight = kHeadlessClientSize;

    // A dialog's controls in template order; the dialog owns them.
    std::vector<std::unique_ptr<HWND__>> children;
    HWND focus = nullptr;
    std::map<UINT_PTR, UINT> timers;
    int result = 0;
    bool ended = false;

    // The C++ objects that stand for this window, the first attached first. permanent is the one
    // the window made for itself when code asked for it by id and none was attached. While the
    // window is destroyed, an object detached leaves its place empty (null) and none is attached.
    std::vector<CWnd*> objects;
    bool destroying = false;
    std::unique_ptr<CWnd> permanent;

    HWND child(UINT childId) const;
    // The object that stands for the window: the first attached, or else a permanent one of the
    // class that fits the control's kind; none for a window being taken down that has none left.
    CWnd* object();
    bool isEdit() const { return kind == ControlKind::Edit; }
};
using WindowState = HWND__;

// Put a picture into a static or a button; the previous one is returned (null without a window).
HBITMAP replaceBitmap(HWND window, HBITMAP bitmap);
HICON replaceIcon(HWND window, HICON icon);
// Paint the control's face in the colour from now on (repainting it with its background erased).
void paintControlFace(HWND window, COLORREF color);
