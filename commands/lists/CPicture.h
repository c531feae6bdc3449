#pragma once
// The company picture of the project dialog, loaded through the system's picture loader (JPEG,
// PNG, BMP, GIF): its size in HIMETRIC as the loader gives it, and in pixels for a device of some
// resolution.
#include "mfc/CString.h"

#include <optional>

class CPicture {
public:
    // Frees what was loaded first. False (sizes 0) when the file cannot be read or is no picture;
    // the file size is 0 when it cannot be opened.
    bool load(const CString& path);
    void free();
    bool isLoaded() const { return loaded_; }

    // The sizes in pixels for a device of these dots per inch (96 for a printer); false, and 0,
    // without a picture.
    bool sizeFor(int dotsPerInchX, int dotsPerInchY);

    int width() const { return width_; }
    int height() const { return height_; }
    long long fileSize() const { return fileSize_; }

private:
    bool loaded_ = false;
    int himetricWidth_ = 0;
    int himetricHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    long long fileSize_ = 0;
};

// Where the preview frame of width x height pixels shows a picture of pictureWidth x pictureHeight
// pixels: scaled by the limiting side to fill the frame less 5 pixels, centred in the other.
struct PreviewPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
std::optional<PreviewPlacement> previewPlacement(int frameWidth, int frameHeight, int pictureWidth, int pictureHeight);
