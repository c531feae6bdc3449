/*
 * Stores a pane's texts, style and width limits; a negative width is refused and the old one
 * stays.
 */
#include "ap/AcPane.h"

BOOL AcPane::SetText(LPCTSTR text)
{
    // A null text clears the pane.
    text_ = text ? text : L"";
    return TRUE;
}

BOOL AcPane::SetStyle(int style)
{
    style_ = style;
    return TRUE;
}

BOOL AcPane::SetMinWidth(int width)
{
    if (width < 0)
        return FALSE;
    minWidth_ = width;
    return TRUE;
}

BOOL AcPane::SetMaxWidth(int width)
{
    if (width < 0)
        return FALSE;
    maxWidth_ = width;
    return TRUE;
}

BOOL AcPane::SetToolTipText(LPCTSTR text)
{
    toolTip_ = text ? text : L"";
    return TRUE;
}
