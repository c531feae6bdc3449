#include "CoreTestObjects.h"

#include "db/AcDbDatabase.h"
#include "db/DrawingPreview.h"
#include "mfc/PictureBitmaps.h"

#include <fstream>

namespace {

using DrawingPreviewTest = CoreFixture;

TEST_F(DrawingPreviewTest, ADrawingWithEntitiesHasAPreviewNamingItsFile)
{
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
    saveBytes(db_.get(), "Door_S_Leaf.dwg");

    const HBITMAP preview = acdbGetPreviewBitmapFromDwg(file("Door_S_Leaf.dwg").wstring().c_str());
    const std::optional<PictureBitmap> shown = pictureBitmap(preview);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->picture, L"preview of Door_S_Leaf.dwg");
    EXPECT_EQ(shown->width, kDrawingPreviewWidth);
    EXPECT_EQ(shown->height, kDrawingPreviewHeight);
    EXPECT_TRUE(DeleteObject(preview));
}

TEST_F(DrawingPreviewTest, AnEmptyDamagedOrMissingDrawingHasNone)
{
    saveBytes(db_.get(), "empty.dwg");
    std::ofstream(file("damaged.dwg"), std::ios::binary) << "KOBARDWG and nothing more";
    const size_t live = livePictureBitmaps();
    for (const char* name : {"empty.dwg", "damaged.dwg", "missing.dwg"})
        EXPECT_EQ(acdbGetPreviewBitmapFromDwg(file(name).wstring().c_str()), nullptr) << name;
    EXPECT_EQ(acdbGetPreviewBitmapFromDwg(nullptr), nullptr);
    EXPECT_EQ(livePictureBitmaps(), live);
}

} // namespace
