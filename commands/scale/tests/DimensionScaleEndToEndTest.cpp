// A dimension of the system's style in a drawing space, given another scale by SCALING and by its
// space's scale, taken out of the space, and on a locked layer; a level mark on a locked layer.
#include "ScaleSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "win/Utf8.h"

namespace {

// A space of 1:50 in millimetres over (0,0)-(20000,10000), active, and a dimension drawn in it
// with the system's style.
const std::wstring kSpaceWithDimension =
    L"TESTDIMSTYLE\nPLINE\n0,0\n20000,0\n20000,10000\n0,10000\n\n"
    L"_DRAWSPACE\n10000,0\n\n\ndialog 110\nchoose 207 1 : 50\nclick 209\nok\n_SETDRAWSPACE\n10000,0\n"
    L"DIMLINEAR\n2000,2000\n6000,2000\n4000,1500\n";

class DimensionScaleEndToEndTest : public ScaleSessionTest {
protected:
    std::wstring placeDimension()
    {
        startScaleWithTestObjects();
        EXPECT_TRUE(run(kSpaceWithDimension)) << session->error() << text();
        const std::vector<FiledObject> found = objects("AcDbRotatedDimension");
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? L"" : fromUtf8(found.front().handle);
    }

    bool saveCloseAndOpen(const char* name)
    {
        const std::wstring file = drawingFile(name);
        return run(L"SAVEAS\n" + file + L"\nCLOSE\n.open " + file + L".kdw\n");
    }

    bool lockLayerOf(const std::wstring& handle)
    {
        std::wstring layer;
        {
            AcDbEntityPointer entity(idOf(handle), AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk)
                return false;
            ACHAR* name = entity->layer();
            layer = name;
            acutDelString(name);
        }
        return run(L"-LAYER\nLOck\n" + layer + L"\n\n");
    }

    AcDbObjectId idOf(const std::wstring& handle) const
    {
        AcDbObjectId id;
        drawing()->getAcDbObjectId(id, false, AcDbHandle(handle.c_str()));
        return id;
    }
};

// U takes back every scale change of the dimension whole: its record and its overall scale, and
// its space's list; REDO gives it again.
TEST_F(DimensionScaleEndToEndTest, UndoOfAScaleChangeGivesTheDrawingBeforeIt)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    const struct {
        const char* way;
        std::wstring command;
    } ways[] = {
        {"SCALING", L"_SCALING\ndialog 111\nchoose 207 1 : 100\nclick 213\ncancel\nhandles " + dimension + L"\n\n"},
        {"DRAWSPACE", L"_DRAWSPACE\n10000,0\ndialog 110\nchoose 207 1 : 200\nok\n"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const std::string before = dump();
        ASSERT_TRUE(run(way.command)) << session->error() << text();
        const std::string changed = dump();
        EXPECT_NE(changed, before);
        ASSERT_TRUE(run(L"U\n")) << session->error() << text();
        EXPECT_EQ(changedSince(before), "") << "U";
        ASSERT_TRUE(run(L"REDO\nU\n")) << session->error() << text();
        EXPECT_EQ(changedSince(before), "") << "U after REDO";
    }
    ASSERT_TRUE(run(L"TESTSHOWDIM\nhandle " + dimension + L"\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"dimscale 50 dimlfac 1 space 22")) << text();
}

// Removed from its space, the dimension names none and keeps its scale; a copy of it joins none.
TEST_F(DimensionScaleEndToEndTest, ADimensionRemovedFromItsSpaceNamesNoneAndNeitherDoesACopy)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    ASSERT_TRUE(run(L"_DRAWSPACE\n10000,0\ndialog 110\nclick 215\nlook 206\nok\nhandles " + dimension + L"\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 110 control 206: \"0\"")) << text();
    ASSERT_TRUE(run(L"COPY\nhandles " + dimension + L"\n\n0,0\n0,3000\n\n")) << session->error() << text();
    ASSERT_TRUE(saveCloseAndOpen("removed")) << session->error();
    const std::vector<FiledObject> dimensions = objects("AcDbRotatedDimension");
    ASSERT_EQ(dimensions.size(), 2u);
    for (const FiledObject& found : dimensions) {
        ASSERT_TRUE(run(L"TESTSHOWDIM\nhandle " + fromUtf8(found.handle) + L"\n")) << session->error();
        EXPECT_TRUE(shows(L"dimension " + fromUtf8(found.handle) + L" \"\\A1;4000\" dimscale 50 dimlfac 1 space 0"))
            << text();
    }
    ASSERT_TRUE(run(L"_DRAWSPACE\n10000,0\ndialog 110\nlook 206\nok\n")) << session->error();
    EXPECT_EQ(count(L"dialog 110 control 206: \"0\""), 2) << text();
}

// What lies on a locked layer is not the user's to change: SCALING leaves it out of its selection
// and says so, and a space with such a member keeps its scale and says so.
TEST_F(DimensionScaleEndToEndTest, ScaleChangesLeaveWhatLiesOnALockedLayerAndSaySo)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    ASSERT_TRUE(run(L"-LAYER\nMake\nGesperrt\n\nTESTHKOTE\n3000,5000\n3000,4000\n0\n3\n-LAYER\nLOck\nGesperrt\n\n"))
        << session->error() << text();
    const std::wstring mark = madeHandle(L"Height mark");
    ASSERT_FALSE(mark.empty()) << text();
    ASSERT_TRUE(lockLayerOf(dimension)) << session->error() << text();
    const std::string before = dump();

    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nchoose 207 1 : 100\nclick 213\ncancel\nhandles " + mark + L" " + dimension +
                    L"\n\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"2 found, 2 were on a locked layer."), 1) << text();
    ASSERT_TRUE(run(L"_DRAWSPACE\n10000,0\ndialog 110\nchoose 207 1 : 200\nlook 207\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"gesperrten Layer"), 1) << text();
    EXPECT_TRUE(shows(L"selected \"1 : 50\"")) << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(saveCloseAndOpen("locked")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
