/*
 * Checks who owns a picture bitmap and who may free it. Bitmaps come from createPictureBitmap and
 * createStretchedCopy, describeBitmap shows their text and size, and livePictureBitmaps counts
 * those not yet freed. The tests cover a copy that outlives its source, a handle that is no
 * picture, and a CBitmap that frees what it holds at the end of its scope.
 */
#include "mfc/CBitmap.h"
#include "mfc/PictureBitmaps.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureBitmapTest, AStretchedCopyShowsTheSourcePictureAtItsOwnSize)
{
    const HBITMAP source = createPictureBitmap(180, 180, L"preview of Tür.dwg");
    const HBITMAP copy = createStretchedCopy(source, 50, 40);
    ASSERT_NE(copy, source);
    EXPECT_EQ(describeBitmap(copy), L"preview of Tür.dwg 50x40");
    EXPECT_EQ(describeBitmap(source), L"preview of Tür.dwg 180x180") << "the source is unchanged";
    EXPECT_TRUE(DeleteObject(source));
    EXPECT_FALSE(DeleteObject(source)) << "freed once";
    EXPECT_EQ(describeBitmap(copy), L"preview of Tür.dwg 50x40") << "the copy lives on its own";

    const HBITMAP blank = createStretchedCopy(nullptr, 0, -3);
    EXPECT_EQ(describeBitmap(blank), L"(blank) 1x1") << "no source gives an empty bitmap of at least one pixel";
    EXPECT_TRUE(DeleteObject(copy));
    EXPECT_TRUE(DeleteObject(blank));
}

TEST(PictureBitmapTest, AResourceBitmapIsNoneOfTheCallersToFree)
{
    // The handle is a bare number, with no bitmap created behind it.
    const HBITMAP resource = reinterpret_cast<HBITMAP>(static_cast<ULONG_PTR>(130));
    EXPECT_FALSE(pictureBitmap(resource));
    EXPECT_FALSE(DeleteObject(resource));
    EXPECT_EQ(describeBitmap(resource), L"130");
}

TEST(PictureBitmapTest, ACBitmapFreesThePictureItHolds)
{
    const size_t live = livePictureBitmaps();
    {
        CBitmap held;
        ASSERT_TRUE(held.Attach(createPictureBitmap(10, 10, L"slot")));
        CBitmap other;
        ASSERT_TRUE(other.Attach(createPictureBitmap(10, 10, L"slot")));
        EXPECT_TRUE(other.DeleteObject());
        // Two were attached and one deleted, so one more than at the start is left.
        EXPECT_EQ(livePictureBitmaps(), live + 1);
    }
    EXPECT_EQ(livePictureBitmaps(), live);
}

} // namespace
