#pragma once
// The preview picture of a drawing file, as the host's file dialogs and the modules' pickers show
// it. Our drawing format keeps no picture of its own: the host makes the preview from the file when
// it is asked for, so it always stands for what the file holds now.
#include "win/WinTypes.h"

inline constexpr int kDrawingPreviewWidth = 180;
inline constexpr int kDrawingPreviewHeight = 180;

// A new bitmap (mfc/PictureBitmaps.h; the caller frees it with DeleteObject) of the preview size
// showing the drawing file at the path (Windows or Linux spelling), named after the file. Null when
// the file cannot be read as a drawing or its model space is empty: a drawing without a preview.
HBITMAP acdbGetPreviewBitmapFromDwg(const wchar_t* path);
