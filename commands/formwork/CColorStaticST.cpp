/*
 * Keeps the swatch's colours, starting from the system's button colours, and repaints at once when
 * the fill changes.
 */
#include "CColorStaticST.h"

#include "mfc/WindowState.h"

CColorStaticST::CColorStaticST() : textColor_(GetSysColor(COLOR_BTNTEXT)), fillColor_(GetSysColor(COLOR_BTNFACE)) {}

void CColorStaticST::setFillColor(long color)
{
    fillColor_ = color == -1 ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(color);
    paintControlFace(m_hWnd, fillColor_);
}
