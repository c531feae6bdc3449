#pragma once
// Picture files for the tests, written in each format the picture loader reads: a plain picture of
// the size asked for, its left half dark and its right half light.
#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test_pictures {

inline std::vector<std::uint8_t> pixels(int width, int height)
{
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(static_cast<size_t>(y) * width + x) * 3 + c] = x < width / 2 ? 40 : 220;
    return rgb;
}

// A GIF of two colours whose image data are LZW codes of 3 bits that never grow: a clear code
// before every second pixel keeps the code width where it starts.
inline std::string gif(int width, int height)
{
    std::string out = "GIF89a";
    auto word = [&](int value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>((value >> 8) & 0xFF);
    };
    word(width);
    word(height);
    out += "\xF0";               // global colour table of 2 entries
    out += '\0';                 // background
    out += '\0';                 // aspect
    out += std::string("\x28\x28\x28\xDC\xDC\xDC", 6);
    out += ',';
    word(0);
    word(0);
    word(width);
    word(height);
    out += '\0';
    out += '\x02';               // minimum code size 2: codes of 3 bits, clear 4, end 5
    std::vector<int> codes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if ((static_cast<long>(y) * width + x) % 2 == 0)
                codes.push_back(4);
            codes.push_back(x < width / 2 ? 0 : 1);
        }
    codes.push_back(5);
    std::string data;
    unsigned bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= static_cast<unsigned>(code) << count;
        count += 3;
        while (count >= 8) {
            data += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        data += static_cast<char>(bits & 0xFF);
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t block = std::min<size_t>(255, data.size() - at);
        out += static_cast<char>(block);
        out += data.substr(at, block);
    }
    out += '\0';
    out += ';';
    return out;
}

// Writes the picture as file (its format from the extension: .jpg, .png, .bmp or .gif).
inline bool write(const std::filesystem::path& file, int width, int height)
{
    const std::string extension = file.extension().string();
    const std::vector<std::uint8_t> rgb = pixels(width, height);
    const std::string name = file.string();
    if (extension == ".png")
        return stbi_write_png(name.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
    if (extension == ".jpg")
        return stbi_write_jpg(name.c_str(), width, height, 3, rgb.data(), 90) != 0;
    if (extension == ".bmp")
        return stbi_write_bmp(name.c_str(), width, height, 3, rgb.data()) != 0;
    std::ofstream out(file, std::ios::binary);
    out << gif(width, height);
    return static_cast<bool>(out);
}

} // namespace test_pictures
