#pragma once
// Bitmaps made at run time rather than loaded from a module's resources: a drawing's preview, a
// copy stretched to fit a button. Headless a bitmap has no pixels; it keeps its size and the name
// of what it shows, which the dialog log and `look` write, so that a test sees which picture a
// control holds. A bitmap lives until DeleteObject; a handle of a resource bitmap is not one of
// these and DeleteObject refuses it, as a shared resource is not the caller's to delete.
#include "win/WinTypes.h"

#include <optional>
#include <string>

struct PictureBitmap {
    int width = 0;
    int height = 0;
    std::wstring picture;
};

// A new bitmap of the size (each side at least 1) showing the picture.
HBITMAP createPictureBitmap(int width, int height, std::wstring picture);
// Null for a handle that is no bitmap made here.
std::optional<PictureBitmap> pictureBitmap(HBITMAP bitmap);
// A new bitmap of the size with the source's picture stretched into it, as a stretching block
// transfer into a new screen-compatible bitmap gives; a source without a picture (null, or a
// handle that is no bitmap) gives an empty one.
HBITMAP createStretchedCopy(HBITMAP source, int width, int height);
// Frees a bitmap made here; FALSE for any other handle.
BOOL DeleteObject(HBITMAP bitmap);
// What a control holding the bitmap shows: "130" for resource bitmap 130, "NAME 50x40" for one
// made here.
std::wstring describeBitmap(HBITMAP bitmap);
// How many bitmaps made here are alive (a dialog that forgets to free its pictures leaks them).
size_t livePictureBitmaps();
