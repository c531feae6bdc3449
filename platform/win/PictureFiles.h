#pragma once
// Picture files as the system's picture loader reads them: JPEG, PNG, BMP and GIF, told apart by
// their content, never by their name. One decoder gives the pixel sizes of every caller (the
// PDF layer, the company picture's preview), so that they agree.
#include "win/WinTypes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class PictureFormat { Jpeg, Png, Bmp, Gif };

struct PictureFile {
    PictureFormat format = PictureFormat::Jpeg;
    int width = 0;
    int height = 0;
    std::string bytes;
};

// The picture in these bytes; nothing for another format, or a damaged or empty picture.
std::optional<PictureFile> readPicture(std::string bytes);
// The same for a file (a regular file only); nothing when it cannot be read.
std::optional<PictureFile> readPictureFile(const std::filesystem::path& file);

// The pixels of the (first) picture as rows of 8-bit RGB from the top; empty when it cannot be decoded.
std::vector<std::uint8_t> decodeToRgb(const PictureFile& picture);

// HIMETRIC (0.01 mm) of the picture's pixels at the screen's 96 dots per inch, as the picture
// loader sizes a picture.
inline constexpr int kScreenDotsPerInch = 96;
inline constexpr int kHimetricPerInch = 2540;

// The system's picture loader (OLE): a picture built from the bytes of a file, sized in HIMETRIC as
// the loader sizes it, at the screen's dots per inch.
struct OlePicture {
    PictureFile picture;
    int himetricWidth = 0;
    int himetricHeight = 0;
};
std::optional<OlePicture> loadOlePicture(std::string bytes);

// number x numerator / denominator with a 64-bit product, rounded half away from zero; -1 for a
// denominator of 0 or a result beyond 32 bits (Win32 MulDiv).
int MulDiv(int number, int numerator, int denominator);
