/*
 * Keeps bitmaps as a size and a picture text, with no pixels, in one registry under a mutex.
 * Handles are numbers counted upward and never reused, so a deleted handle does not come to mean
 * another bitmap. Lookups return copies, which outlast deletion.
 */
#include "mfc/PictureBitmaps.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

// Above every resource id (a resource bitmap's handle is its id), so that the two never meet.
constexpr ULONG_PTR kFirstPictureHandle = 0x10000000;

struct PictureRegistry {
    std::mutex mutex;
    std::map<ULONG_PTR, PictureBitmap> bitmaps;
    ULONG_PTR next = kFirstPictureHandle;
};

PictureRegistry& registry()
{
    static PictureRegistry instance;
    return instance;
}

ULONG_PTR handleValue(HBITMAP bitmap) { return reinterpret_cast<ULONG_PTR>(bitmap); }

} // namespace

HBITMAP createPictureBitmap(int width, int height, std::wstring picture)
{
    PictureRegistry& pictures = registry();
    std::lock_guard lock(pictures.mutex);
    const ULONG_PTR handle = pictures.next++;
    // Sizes below 1 become 1, so 0 by -5 is stored as 1 by 1.
    pictures.bitmaps.emplace(handle, PictureBitmap{std::max(width, 1), std::max(height, 1), std::move(picture)});
    return reinterpret_cast<HBITMAP>(handle);
}

std::optional<PictureBitmap> pictureBitmap(HBITMAP bitmap)
{
    PictureRegistry& pictures = registry();
    std::lock_guard lock(pictures.mutex);
    const auto found = pictures.bitmaps.find(handleValue(bitmap));
    if (found == pictures.bitmaps.end())
        return std::nullopt;
    return found->second;
}

HBITMAP createStretchedCopy(HBITMAP source, int width, int height)
{
    // The lock is released again before createPictureBitmap takes it; std::mutex is not recursive,
    // so holding it across both would deadlock. An unknown source gives a blank copy.
    const std::optional<PictureBitmap> shown = pictureBitmap(source);
    return createPictureBitmap(width, height, shown ? shown->picture : std::wstring());
}

BOOL DeleteObject(HBITMAP bitmap)
{
    PictureRegistry& pictures = registry();
    std::lock_guard lock(pictures.mutex);
    return pictures.bitmaps.erase(handleValue(bitmap)) == 1 ? TRUE : FALSE;
}

std::wstring describeBitmap(HBITMAP bitmap)
{
    const std::optional<PictureBitmap> shown = pictureBitmap(bitmap);
    // An unregistered handle reads as its number, such as "42".
    if (!shown)
        return std::to_wstring(handleValue(bitmap));
    const std::wstring size = std::to_wstring(shown->width) + L"x" + std::to_wstring(shown->height);
    // A picture "logo" of 32 by 16 reads "logo 32x16".
    return shown->picture.empty() ? L"(blank) " + size : shown->picture + L" " + size;
}

size_t livePictureBitmaps()
{
    PictureRegistry& pictures = registry();
    std::lock_guard lock(pictures.mutex);
    return pictures.bitmaps.size();
}
