#pragma once
#include "mfc/CString.h"
#include "mfc/WinUser.h"

// Pane styles.
#define ACSB_NOBORDERS 0x01
#define ACSB_POPOUT 0x02
#define ACSB_COMMAND 0x04
#define ACSB_STRETCH 0x08
#define ACSB_NORMAL 0x10

// A pane of the application status bar: a text with a style and a width range, enabled and
// visible or not; a module derives its own to act on clicks.
class AcPane {
public:
    AcPane() = default;
    virtual ~AcPane() = default;

    BOOL SetText(LPCTSTR text);
    CString GetText() const { return text_; }
    BOOL SetStyle(int style);
    int GetStyle() const { return style_; }
    BOOL SetMinWidth(int width);
    int GetMinWidth() const { return minWidth_; }
    BOOL SetMaxWidth(int width);
    int GetMaxWidth() const { return maxWidth_; }
    void Enable(BOOL enable) { enabled_ = enable != FALSE; }
    BOOL IsEnabled() const { return enabled_; }
    void SetVisible(BOOL visible) { visible_ = visible != FALSE; }
    BOOL IsVisible() const { return visible_; }
    BOOL SetToolTipText(LPCTSTR text);
    CString GetToolTipText() const { return toolTip_; }

    // The point is in the pane's own coordinates.
    virtual void OnLButtonDown(UINT flags, POINT point) {}
    virtual void OnRButtonDown(UINT flags, POINT point) {}
    virtual void OnLButtonDblClk(UINT flags, POINT point) {}

private:
    CString text_;
    CString toolTip_;
    int style_ = ACSB_NORMAL;
    int minWidth_ = 0;
    int maxWidth_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
};
