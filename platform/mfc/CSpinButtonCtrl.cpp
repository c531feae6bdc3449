/*
 * Keeps an up-down control's range, position, base and buddy in its window state. SetPos32 writes
 * the position out to the buddy's text, and GetPos32 parses that text again, so what was typed
 * there counts as the position. The lower bound may exceed the upper, so range checks sort the two
 * first.
 */
#include "mfc/CSpinButtonCtrl.h"

#include "mfc/WindowState.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

void writeBuddy(const WindowState& spin)
{
    if (!(spin.style & UDS_SETBUDDYINT) || !spin.buddy)
        return;
    wchar_t text[32];
    // In base 16 position 255 is written as 0x00FF.
    if (spin.base == 16)
        std::swprintf(text, 32, L"0x%04X", static_cast<unsigned>(spin.position));
    else
        std::swprintf(text, 32, L"%d", spin.position);
    if (CWnd* buddy = CWnd::FromHandle(spin.buddy))
        buddy->SetWindowText(text);
}

} // namespace

int spinPositionFor(const WindowState& spin, int value)
{
    const int low = std::min(spin.lower, spin.upper);
    const int high = std::max(spin.lower, spin.upper);
    if (value >= low && value <= high)
        return value;
    // With the range 0 to 10, the value 11 wraps to 0 and -1 to 10; without UDS_WRAP they give 10
    // and 0.
    if (spin.style & UDS_WRAP)
        return value > high ? low : high;
    return std::clamp(value, low, high);
}

void CSpinButtonCtrl::SetRange(short lower, short upper) { SetRange32(lower, upper); }

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    if (!m_hWnd)
        return;
    m_hWnd->lower = lower;
    m_hWnd->upper = upper;
}

DWORD CSpinButtonCtrl::GetRange() const
{
    int lower = 0;
    int upper = 0;
    GetRange32(lower, upper);
    // The lower bound goes into the high word: 1 to 10 gives 0x0001000A. Bounds wider than 16 bits
    // are cut.
    return (static_cast<DWORD>(lower & 0xFFFF) << 16) | static_cast<DWORD>(upper & 0xFFFF);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_hWnd ? m_hWnd->lower : 0;
    upper = m_hWnd ? m_hWnd->upper : 0;
}

int CSpinButtonCtrl::SetPos(int position) { return SetPos32(position); }

int CSpinButtonCtrl::SetPos32(int position)
{
    if (!m_hWnd)
        return 0;
    const int previous = m_hWnd->position;
    m_hWnd->position = std::clamp(position, std::min(m_hWnd->lower, m_hWnd->upper), std::max(m_hWnd->lower, m_hWnd->upper));
    writeBuddy(*m_hWnd);
    return previous;
}

int CSpinButtonCtrl::GetPos() const
{
    BOOL error = FALSE;
    const int position = GetPos32(&error);
    // Bit 16 is the error flag; a position of -1 reads as 0xFFFF in the low word.
    return (position & 0xFFFF) | (error ? 0x10000 : 0);
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const
{
    if (error)
        *error = FALSE;
    if (!m_hWnd)
        return 0;
    // With a number buddy the control reads its position back from the buddy's text.
    if ((m_hWnd->style & UDS_SETBUDDYINT) && m_hWnd->buddy) {
        // stoi throws on text without a leading number or on overflow, and "12a" uses only 2 of 3
        // characters. Either way the error is set and the stored position returned.
        try {
            size_t used = 0;
            const std::wstring& text = m_hWnd->buddy->text.str();
            const int value = std::stoi(text, &used, m_hWnd->base == 16 ? 16 : 10);
            if (used == text.size())
                return spinPositionFor(*m_hWnd, value);
        } catch (const std::exception&) {
        }
        if (error)
            *error = TRUE;
    }
    return m_hWnd->position;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    if (!m_hWnd)
        return nullptr;
    CWnd* previous = FromHandle(m_hWnd->buddy);
    m_hWnd->buddy = buddy ? buddy->m_hWnd : nullptr;
    return previous;
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return m_hWnd ? FromHandle(m_hWnd->buddy) : nullptr; }

int CSpinButtonCtrl::SetBase(int base)
{
    // 0 means refused, since the base is otherwise 10 or 16. The buddy's text keeps its old
    // notation until the next SetPos32.
    if (!m_hWnd || (base != 10 && base != 16))
        return 0;
    const int previous = m_hWnd->base;
    m_hWnd->base = base;
    return previous;
}

UINT CSpinButtonCtrl::GetBase() const { return m_hWnd ? static_cast<UINT>(m_hWnd->base) : 0; }
