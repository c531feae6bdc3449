/*
 * Recognises a picture by its leading bytes, has stb_image read the size from the header, and
 * decodes the pixels only on request. readPictureFile and loadOlePicture both go through
 * readPicture, so a PictureFile from any of them has a known format and a positive width and
 * height. The bytes travel inside the PictureFile, which lets decodeToRgb work later without the
 * file.
 */
#include "win/PictureFiles.h"

#include "win/RegularFile.h"

#include <stb_image.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace {

std::optional<PictureFormat> formatOf(const std::string& bytes)
{
    // compare clamps to the length of bytes, so input shorter than the magic simply does not
    // match.
    auto startsWith = [&](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
    if (startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (startsWith("\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (startsWith("BM"))
        return PictureFormat::Bmp;
    if (startsWith("GIF87a") || startsWith("GIF89a"))
        return PictureFormat::Gif;
    return std::nullopt;
}

const stbi_uc* data(const PictureFile& picture)
{
    return reinterpret_cast<const stbi_uc*>(picture.bytes.data());
}

// stb_image takes the length as an int. A longer input becomes -1, which readPicture rejects
// together with 0.
int size(const std::string& bytes)
{
    return bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ? -1 : static_cast<int>(bytes.size());
}

} // namespace

std::optional<PictureFile> readPicture(std::string bytes)
{
    const std::optional<PictureFormat> format = formatOf(bytes);
    if (!format || size(bytes) <= 0)
        return std::nullopt;
    PictureFile picture{*format, 0, 0, std::move(bytes)};
    int components = 0;
    if (stbi_info_from_memory(data(picture), size(picture.bytes), &picture.width, &picture.height, &components) == 0 ||
        picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    return picture;
}

std::optional<PictureFile> readPictureFile(const std::filesystem::path& file)
{
    std::string bytes;
    std::wstring problem;
    if (!readRegularFile(file, bytes, problem))
        return std::nullopt;
    return readPicture(std::move(bytes));
}

std::vector<std::uint8_t> decodeToRgb(const PictureFile& picture)
{
    int width = 0;
    int height = 0;
    int components = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data(picture), size(picture.bytes), &width, &height, &components, 3), stbi_image_free);
    // The pixels must match the size that callers already laid out for; a mismatch counts as
    // undecodable.
    if (pixels == nullptr || width != picture.width || height != picture.height)
        return {};
    return std::vector<std::uint8_t>(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 3);
}

std::optional<OlePicture> loadOlePicture(std::string bytes)
{
    std::optional<PictureFile> picture = readPicture(std::move(bytes));
    if (!picture)
        return std::nullopt;
    // 96 pixels give 2540; 100 pixels give 254000 / 96 = 2645.8, rounded to 2646.
    const int width = MulDiv(picture->width, kHimetricPerInch, kScreenDotsPerInch);
    const int height = MulDiv(picture->height, kHimetricPerInch, kScreenDotsPerInch);
    return OlePicture{std::move(*picture), width, height};
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const long long product = static_cast<long long>(number) * numerator;
    // Division truncates toward zero, so rounding moves away from it: -5 x 1 / 2 gives quotient
    // -2, remainder -1, and the result -3.
    long long quotient = product / denominator;
    const long long remainder = product % denominator;
    // Half away from zero: the remainder is at least half the denominator.
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(denominator)))
        quotient += (product < 0) == (denominator < 0) ? 1 : -1;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(quotient);
}
