#include "win/PictureFiles.h"

#include "TempFolder.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

TEST(PictureFiles, EachFormatGivesItsPixelSizeAndItsPixels)
{
    TempFolder folder;
    const struct {
        const char* name;
        PictureFormat format;
    } cases[] = {{"logo.jpg", PictureFormat::Jpeg},
                 {"logo.png", PictureFormat::Png},
                 {"logo.bmp", PictureFormat::Bmp},
                 {"logo.gif", PictureFormat::Gif}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test_pictures::write(folder.path() / c.name, 800, 100));
        const std::optional<PictureFile> picture = readPictureFile(folder.path() / c.name);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->format, c.format);
        EXPECT_EQ(picture->width, 800);
        EXPECT_EQ(picture->height, 100);
        const std::vector<std::uint8_t> rgb = decodeToRgb(*picture);
        ASSERT_EQ(rgb.size(), 800u * 100u * 3u);
        // Dark on the left, light on the right (JPEG comes near).
        EXPECT_NEAR(rgb[0], 40, 8);
        EXPECT_NEAR(rgb[(50 * 800 + 700) * 3], 220, 8);
    }
}

TEST(PictureFiles, WhatIsNoPictureIsRefused)
{
    TempFolder folder;
    EXPECT_FALSE(readPictureFile(folder.path() / "missing.png"));
    EXPECT_FALSE(readPictureFile(folder.path()));
    EXPECT_FALSE(readPicture(""));
    EXPECT_FALSE(readPicture("just text, not a picture"));
    // A PNG signature with nothing behind it, and a TIFF, which the loader does not read.
    EXPECT_FALSE(readPicture("\x89PNG\r\n\x1A\n"));
    EXPECT_FALSE(readPicture("II*\0\x08\0\0\0"));
}

TEST(PictureFiles, MulDivRoundsHalfAwayFromZero)
{
    // 800 pixels are 21167 HIMETRIC at 96 dots per inch, and back 800 pixels.
    EXPECT_EQ(MulDiv(800, kHimetricPerInch, kScreenDotsPerInch), 21167);
    EXPECT_EQ(MulDiv(21167, kScreenDotsPerInch, kHimetricPerInch), 800);
    EXPECT_EQ(MulDiv(2540, 96, 2540), 96);
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(MulDiv(5, 1, 2), 3);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(0x40000000, 4, 1), -1);
}

TEST(PictureFiles, ThePictureLoaderSizesInHimetricAtTheScreensResolution)
{
    TempFolder folder;
    ASSERT_TRUE(test_pictures::write(folder.path() / "logo.png", 96, 48));
    std::optional<PictureFile> file = readPictureFile(folder.path() / "logo.png");
    ASSERT_TRUE(file);
    const std::optional<OlePicture> picture = loadOlePicture(file->bytes);
    ASSERT_TRUE(picture);
    // 96 x 48 pixels of a 96 dots-per-inch screen are one inch by half an inch.
    EXPECT_EQ(picture->himetricWidth, 2540);
    EXPECT_EQ(picture->himetricHeight, 1270);
    EXPECT_FALSE(loadOlePicture("no picture"));
}
