/*
 * Reads a picture file into memory, keeps its HIMETRIC size and converts that to pixels for a
 * given resolution. load starts from an empty state and ends with the screen size; sizeFor can
 * then be called again for another device. previewPlacement works on plain pixel sizes and needs
 * no CPicture.
 */
#include "CPicture.h"

#include "win/PictureFiles.h"
#include "win/RegularFile.h"
#include "win/WindowsPath.h"

bool CPicture::load(const CString& path)
{
    free();
    std::string bytes;
    std::wstring problem;
    if (!readRegularFile(toLinuxPath(path.str()), bytes, problem))
        return false;
    // Set before the decoding, so a file that can be read but is no picture still reports its
    // size.
    fileSize_ = static_cast<long long>(bytes.size());
    const std::optional<OlePicture> picture = loadOlePicture(std::move(bytes));
    if (!picture)
        return false;
    loaded_ = true;
    himetricWidth_ = picture->himetricWidth;
    himetricHeight_ = picture->himetricHeight;
    return sizeFor(kScreenDotsPerInch, kScreenDotsPerInch);
}

void CPicture::free()
{
    loaded_ = false;
    himetricWidth_ = himetricHeight_ = width_ = height_ = 0;
    fileSize_ = 0;
}

bool CPicture::sizeFor(int dotsPerInchX, int dotsPerInchY)
{
    if (!loaded_) {
        width_ = height_ = 0;
        return false;
    }
    width_ = MulDiv(himetricWidth_, dotsPerInchX, kHimetricPerInch);
    height_ = MulDiv(himetricHeight_, dotsPerInchY, kHimetricPerInch);
    return true;
}

std::optional<PreviewPlacement> previewPlacement(int frameWidth, int frameHeight, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return std::nullopt;
    const double byWidth = static_cast<double>(frameWidth - 5) / pictureWidth;
    const double byHeight = static_cast<double>(frameHeight - 5) / pictureHeight;
    PreviewPlacement placement;
    // The smaller factor limits. A 400 x 200 picture in a 105 x 85 frame has 0.25 by width and 0.4
    // by height, so it becomes 100 x 50 at left 2, top 17.
    if (byHeight > byWidth) {
        placement.width = frameWidth - 5;
        placement.height = static_cast<int>(pictureHeight * byWidth);
        placement.left = 2;
        placement.top = (frameHeight - placement.height) / 2;
    } else {
        placement.width = static_cast<int>(pictureWidth * byHeight);
        placement.height = frameHeight - 5;
        placement.left = (frameWidth - placement.width) / 2;
        placement.top = 2;
    }
    return placement;
}
