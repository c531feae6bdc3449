#include "CWzdBitmap.h"

#include "mfc/PictureBitmaps.h"

HBITMAP CWzdBitmap::createScaledCopy(int width, int height, int /*stretchMode: a headless copy has no pixels to merge*/) const
{
    return createStretchedCopy(GetSafeHandle(), width, height);
}
