/*
 * Gives window objects their behaviour by reading and writing the window state behind m_hWnd, so
 * objects attached to the same window see the same text, check, style and focus. Attach and Detach
 * keep the link in both directions: the object holds the handle and the window lists its objects.
 * Dialog item calls look the child up by id and then either work through its object or touch its
 * state directly. Notifications come in through the route functions, which search the message maps
 * with findEntry and call the handler found. Focus and capture are kept outside the objects, one
 * window at a time.
 */
#include "mfc/CWnd.h"

#include "mfc/CDataExchange.h"
#include "mfc/MessageBox.h"
#include "mfc/Notifications.h"
#include "mfc/WindowState.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

// Cuts the text to maxCount - 1 characters so that the terminator fits, and returns the count
// without it: "Hello" with maxCount 4 stores "Hel" and returns 3. With no buffer or no room
// nothing is written, not even a terminator.
int copyText(const CString& text, LPTSTR buffer, int maxCount)
{
    if (!buffer || maxCount <= 0)
        return 0;
    const int n = std::min(text.GetLength(), maxCount - 1);
    std::wmemcpy(buffer, text.GetString(), static_cast<size_t>(n));
    buffer[n] = L'\0';
    return n;
}

bool isRadio(HWND window) { return window && window->kind == ControlKind::RadioButton; }

} // namespace

CWnd::~CWnd() { Detach(); }

CWnd* CWnd::FromHandle(HWND window) { return window ? window->object() : nullptr; }

BOOL CWnd::Attach(HWND window)
{
    // An object stands for one window at a time, so a second Attach needs a Detach first. A window
    // already being destroyed takes no new objects.
    if (!window || m_hWnd || window->destroying)
        return FALSE;
    // The object attached by the code that owns it stands for the window from now on. It holds the
    // window only once the window knows it, which lets it go with the window.
    window->objects.insert(window->objects.begin(), this);
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    // While the window is being destroyed its entry is set to null instead of erased, so the list
    // keeps its length and positions in it stay valid. At other times the entry is removed.
    HWND window = m_hWnd;
    if (window && window->destroying)
        std::replace(window->objects.begin(), window->objects.end(), static_cast<CWnd*>(this),
                     static_cast<CWnd*>(nullptr));
    else if (window)
        std::erase(window->objects, this);
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // A missing child comes back as a null handle, which Attach turns into FALSE.
    return parent && parent->m_hWnd ? Attach(parent->m_hWnd->child(id)) : FALSE;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    if (!m_hWnd)
        return;
    // The text is stored before the notifications go out, so a handler that reads the control gets
    // the new text.
    m_hWnd->text = text;
    if (m_hWnd->isEdit()) {
        // An edit control reports every change of its text, also one made by the program.
        notifyParent(m_hWnd, EN_UPDATE);
        notifyParent(m_hWnd, EN_CHANGE);
    }
}

void CWnd::GetWindowText(CString& text) const { text = m_hWnd ? m_hWnd->text : CString(); }

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    return copyText(m_hWnd ? m_hWnd->text : CString(), buffer, maxCount);
}

int CWnd::GetWindowTextLength() const { return m_hWnd ? m_hWnd->text.GetLength() : 0; }

int CWnd::GetDlgCtrlID() const { return m_hWnd ? static_cast<int>(m_hWnd->id) : 0; }

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(m_hWnd->parent) : nullptr; }

CWnd* CWnd::GetDlgItem(int id) const { return m_hWnd ? FromHandle(m_hWnd->child(static_cast<UINT>(id))) : nullptr; }

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    // An id without a control, or a control without an object, is passed over silently.
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing control yields an empty text and length 0 instead of the
    // caller's old content.
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

int CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const
{
    CString text;
    GetDlgItemText(id, text);
    return copyText(text, buffer, maxCount);
}

// Reads a whole decimal number and nothing else. " 42 " gives 42, while "42x" fails because only
// two of its three characters are used up. A failure returns 0, the same as a real zero, so only
// the translated flag tells them apart. A signed -5 comes back as the UINT with the same bits, to
// be cast to int.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    const std::wstring& digits = text.str();
    size_t used = 0;
    // stoll would accept a minus sign, so the unsigned reading turns it away here.
    bool ok = !digits.empty() && (isSigned || digits[0] != L'-');
    long long value = 0;
    if (ok) {
        try {
            value = std::stoll(digits, &used, 10);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    // The value is parsed in 64 bits and then held to 32: 3000000000 passes as unsigned but fails
    // as signed.
    ok = ok && used == digits.size() &&
         (isSigned ? value >= INT32_MIN && value <= INT32_MAX : value >= 0 && value <= UINT32_MAX);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    // The cast decides the reading of the top bit: 4294967295 is written as "-1" when signed.
    SetDlgItemText(id, (isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value)).c_str());
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    // Sets the state only; no BN_CLICKED goes to the parent.
    if (m_hWnd)
        if (HWND button = m_hWnd->child(static_cast<UINT>(id)))
            button->check = static_cast<int>(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    HWND button = m_hWnd ? m_hWnd->child(static_cast<UINT>(id)) : nullptr;
    return button ? static_cast<UINT>(button->check) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Both ends of the range are included, so the ids of a group have to be consecutive. Ids
    // without a control are skipped.
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    // The first checked radio button wins; controls of other kinds inside the range do not count.
    // 0 means none is checked.
    for (int id = firstId; id <= lastId; ++id)
        if (isRadio(m_hWnd ? m_hWnd->child(static_cast<UINT>(id)) : nullptr) && IsDlgButtonChecked(id))
            return id;
    return 0;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    const bool wasDisabled = !m_hWnd->enabled;
    m_hWnd->enabled = enable != FALSE;
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->enabled ? TRUE : FALSE; }

BOOL CWnd::ShowWindow(int command)
{
    if (!m_hWnd)
        return FALSE;
    const bool wasVisible = m_hWnd->visible;
    m_hWnd->visible = command != SW_HIDE;
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->visible ? TRUE : FALSE; }

DWORD CWnd::GetStyle() const
{
    if (!m_hWnd)
        return 0;
    // Visibility and enabling live in fields of their own, so their style bits are put together
    // here on each call.
    return m_hWnd->style | (m_hWnd->visible ? WS_VISIBLE : 0) | (m_hWnd->enabled ? 0 : WS_DISABLED);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    if (!m_hWnd)
        return FALSE;
    const DWORD before = GetStyle();
    // A bit in both masks ends up set, since adding comes after removing.
    const DWORD after = (before & ~remove) | add;
    m_hWnd->visible = (after & WS_VISIBLE) != 0;
    m_hWnd->enabled = (after & WS_DISABLED) == 0;
    // The two bits go to their fields and are kept out of the stored style; otherwise GetStyle
    // would go on reporting them after ShowWindow or EnableWindow changed the field.
    m_hWnd->style = after & ~(WS_VISIBLE | WS_DISABLED);
    return before != after ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus()
{
    // Has to be read before the focus moves, since afterwards it would name this window.
    CWnd* previous = GetFocus();
    if (!m_hWnd)
        return previous;
    setFocusedWindow(m_hWnd);
    // The parent also remembers which of its children had the focus last.
    if (m_hWnd->parent)
        m_hWnd->parent->focus = m_hWnd;
    // The windows themselves hear of it; their dialog does not, so that a handler that puts the
    // focus back does not loop.
    if (previous && previous->m_hWnd != m_hWnd) {
        previous->OnKillFocus(this);
        OnSetFocus(previous);
    } else if (!previous) {
        // No object had the focus before, so there is nobody to send OnKillFocus to.
        OnSetFocus(nullptr);
    }
    return previous;
}

CWnd* CWnd::GetFocus() { return FromHandle(focusedWindow()); }

// Headless windows have no place on a screen.
void CWnd::CenterWindow(CWnd*) {}

void CWnd::UpdateWindow()
{
    if (m_hWnd && m_hWnd->needsPaint)
        paintWindow(m_hWnd);
}

void CWnd::Invalidate(BOOL)
{
    if (m_hWnd)
        m_hWnd->needsPaint = true;
}

void CWnd::RedrawWindow()
{
    Invalidate();
    UpdateWindow();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect)
        return;
    *rect = {0, 0, m_hWnd ? m_hWnd->clientWidth : 0, m_hWnd ? m_hWnd->clientHeight : 0};
}

CWnd* CWnd::SetCapture()
{
    CWnd* previous = GetCapture();
    setCaptureWindow(m_hWnd);
    return previous;
}

CWnd* CWnd::GetCapture() { return FromHandle(captureWindow()); }

void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnMButtonDown(UINT, CPoint) {}
void CWnd::OnMButtonUp(UINT, CPoint) {}
void CWnd::OnMButtonDblClk(UINT, CPoint) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnPaint() {}
void CWnd::OnDestroy() {}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    if (!m_hWnd)
        return 0;
    // Setting a timer under an id already in use replaces its interval.
    m_hWnd->timers[id] = elapse;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return m_hWnd && m_hWnd->timers.erase(id) ? TRUE : FALSE; }

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) { return ::MessageBox(m_hWnd, text, caption, type); }

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    // A failed check leaves DoDataExchange by exception, so the exchanges after it do not run,
    // while those before it keep their effect. Other exceptions pass through to the caller.
    try {
        DoDataExchange(&exchange);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {}
void CWnd::OnTimer(UINT_PTR) {}

const MessageMap* CWnd::GetThisMessageMap()
{
    // The end of the chain: a list with just its closing entry, and no base, which stops the walk
    // in findEntry.
    static const MessageMapEntry entries[] = {MessageMapEntry{}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

const MessageMapEntry* CWnd::findEntry(MessageMapEntry::Kind kind, UINT code, UINT id) const
{
    // The search starts at the most derived class, so its handler hides one of a base class for
    // the same code and id.
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->kind != MessageMapEntry::Kind::End; ++entry) {
            // A reflected notification is looked up in the control's own map, where the id has no
            // say. For the others the id must lie within firstId and lastId, both included.
            const bool idFits = kind == MessageMapEntry::Kind::ReflectCommand ||
                                kind == MessageMapEntry::Kind::ReflectNotify ||
                                (id >= entry->firstId && id <= entry->lastId);
            if (entry->code == code && idFits &&
                (entry->kind == kind ||
                 (kind == MessageMapEntry::Kind::Command && entry->kind == MessageMapEntry::Kind::CommandRange)))
                return entry;
        }
    }
    return nullptr;
}

bool CWnd::routeCommand(UINT code, UINT id)
{
    const MessageMapEntry* entry = findEntry(MessageMapEntry::Kind::Command, code, id);
    if (!entry)
        return false;
    // A range handler takes the id as an argument and a plain one takes none, so the entry's kind
    // decides which member pointer may be called.
    if (entry->kind == MessageMapEntry::Kind::CommandRange)
        (this->*entry->rangeCommand)(id);
    else
        (this->*entry->command)();
    return true;
}

bool CWnd::routeNotify(NMHDR* header, LRESULT* result)
{
    // True means that a handler ran, whatever it left in result.
    const MessageMapEntry* entry =
        findEntry(MessageMapEntry::Kind::Notify, header->code, static_cast<UINT>(header->idFrom));
    if (!entry)
        return false;
    (this->*entry->notify)(header, result);
    return true;
}

bool CWnd::routeReflectedCommand(UINT code)
{
    const MessageMapEntry* entry = findEntry(MessageMapEntry::Kind::ReflectCommand, code, 0);
    if (!entry)
        return false;
    (this->*entry->command)();
    return true;
}

bool CWnd::routeReflectedNotify(NMHDR* header, LRESULT* result)
{
    const MessageMapEntry* entry = findEntry(MessageMapEntry::Kind::ReflectNotify, header->code, 0);
    if (!entry)
        return false;
    (this->*entry->notify)(header, result);
    return true;
}
