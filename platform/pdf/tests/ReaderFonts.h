#pragma once
// The fonts the tests' readers draw texts with. The PDF lists name Helvetica and embed no font, and
// the drawing's pictures name Liberation Sans: a reader draws them with whichever free font of those
// widths the machine offers, Liberation Sans, or Nimbus Sans where the URW fonts are installed (they
// come with ghostscript, on most desktops). scripts/setup.sh installs both (fonts-liberation,
// fonts-urw-base35); a test that reads what texts cover reads them in each in turn, and names the
// font itself, so that its verdict never depends on what else the machine has.
#include <array>
#include <filesystem>
#include <string>

namespace reader_fonts {

enum class Font { LiberationSans, NimbusSans };

constexpr std::array<Font, 2> kFonts{Font::LiberationSans, Font::NimbusSans};

inline std::string name(Font font)
{
    return font == Font::LiberationSans ? "Liberation Sans" : "Nimbus Sans";
}

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

inline FontFiles files(Font font)
{
    if (font == Font::LiberationSans)
        return {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"};
    return {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
            "/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf"};
}

// Empty when both files are there, else what is missing.
inline std::string missing(Font font)
{
    const FontFiles both = files(font);
    for (const std::filesystem::path& file : {both.regular, both.bold})
        if (!std::filesystem::exists(file))
            return "no font file " + file.string() + " (scripts/setup.sh installs it)";
    return "";
}

} // namespace reader_fonts
