// What the drawing check and the position manager change of the user's colours, they give back
// whole: a true colour stays that colour, a colour book's colour keeps its names, ByBlock stays
// ByBlock, through every save and reopening in between; and what earlier versions recorded
// (colour indexes) still comes back.
#include "InfoSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/resbuf.h"

namespace {

class ColoursEndToEndTest : public InfoSessionTest {
protected:
    AcDbObjectId idOf(const std::string& handle) const
    {
        AcDbObjectId id;
        drawing()->getAcDbObjectId(id, false, AcDbHandle(std::wstring(handle.begin(), handle.end()).c_str()));
        return id;
    }
    void setEntityColour(const std::string& handle, const AcCmColor& colour) const
    {
        AcDbEntityPointer entity(idOf(handle), AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        entity->setColor(colour);
    }
    // The colour as its record files it: method, index, red, green, blue and the names it has.
    static std::string colourFrom(const FiledObject& object, size_t at)
    {
        std::string colour;
        for (size_t i = at; i < object.values.size() && (i < at + 5 || object.values[i].starts_with("String ")); ++i)
            colour += (colour.empty() ? "" : " ") + object.values[i];
        return colour;
    }
    // An entity's colour follows its layer and linetype pointers.
    std::string colourOf(const std::string& handle) const
    {
        for (const FiledObject& object : all())
            if (object.handle == handle)
                for (size_t i = 0; i < object.values.size(); ++i)
                    if (object.values[i].starts_with("HardPointerId"))
                        return colourFrom(object, i + 2);
        return "";
    }
    std::string layerColourOf(const std::string& name) const
    {
        for (const FiledObject& layer : objects("AcDbLayerTableRecord"))
            if (std::find(layer.values.begin(), layer.values.end(), "String \"" + name + "\"") != layer.values.end())
                return colourFrom(layer, 6);
        return "";
    }
    std::vector<FiledObject> all() const
    {
        std::vector<FiledObject> found;
        for (const char* kind : {"AcDbCircle", "AcDbLine", "QZTRAusLinie"})
            for (FiledObject& object : objects(kind))
                found.push_back(std::move(object));
        return found;
    }
    bool check() { return run(L"_DWGCHECK\ndialog 110\nuncheck 218\nuncheck 219\ncheck 221\nclick 1\ncancel\n"); }
    bool labelDistribution()
    {
        return run(L"_MARKDASH\nhandle " + std::wstring(distribution.begin(), distribution.end()) + L"\n1050,280\n");
    }

    std::string distribution;
};

constexpr const char* kRed = "UInt8 3 UInt16 1 UInt8 0 UInt8 0 UInt8 0";

TEST_F(ColoursEndToEndTest, TrueColoursColourBooksAndByBlockComeBackWhole)
{
    startInfo();
    ASSERT_TRUE(addBarPosition(3, 0, 2500, 2)) << session->error() << text();
    ASSERT_TRUE(addPlacedBar(3, 300)) << session->error() << text();
    // A circle of a true colour on a layer of another and a line by block; the unlabelled bar
    // takes a third true colour, a second line a colour book's colour.
    ASSERT_TRUE(run(L"-LAYER\nMake\nOwn\nColor\nRGB:50,60,70\n\n\nSETVAR\nCECOLOR\nRGB:200,100,50\nCIRCLE\n500,500\n10\n"
                    L"SETVAR\nCECOLOR\nBYBLOCK\nLINE\n600,500\n700,500\n\nSETVAR\nCECOLOR\nBYLAYER\n"
                    L"LINE\n600,600\n700,600\n\n"))
        << session->error() << text();
    distribution = objects("QZTRAusLinie").back().handle;
    const std::string circle = objects("AcDbCircle").back().handle;
    const std::vector<FiledObject> lines = objects("AcDbLine");
    const std::string byBlock = lines[lines.size() - 2].handle;
    const std::string booked = lines.back().handle;
    AcCmColor barColour;
    barColour.setRGB(10, 20, 30);
    setEntityColour(distribution, barColour);
    AcCmColor bookColour;
    bookColour.setRGB(161, 35, 18);
    ASSERT_EQ(bookColour.setNames(L"RAL 3000", L"RAL CLASSIC"), Acad::eOk);
    setEntityColour(booked, bookColour);
    const std::string expected[][2] = {
        {distribution, "UInt8 2 UInt16 0 UInt8 10 UInt8 20 UInt8 30"},
        {circle, "UInt8 2 UInt16 0 UInt8 200 UInt8 100 UInt8 50"},
        {booked, "UInt8 2 UInt16 3 UInt8 161 UInt8 35 UInt8 18 String \"RAL 3000\" String \"RAL CLASSIC\""},
        {byBlock, "UInt8 1 UInt16 0 UInt8 0 UInt8 0 UInt8 0"}};
    const auto expectColoursBack = [&] {
        for (const auto& [handle, colour] : expected)
            EXPECT_EQ(colourOf(handle), colour) << handle;
        EXPECT_EQ(layerColourOf("Own"), "UInt8 2 UInt16 0 UInt8 50 UInt8 60 UInt8 70");
    };
    expectColoursBack();

    // The check colours the unlabelled bar red and gives its colour back once it is labelled.
    ASSERT_TRUE(check()) << session->error() << text();
    EXPECT_EQ(colourOf(distribution), kRed);
    ASSERT_TRUE(saveAndReopen("checked")) << session->error();
    ASSERT_TRUE(check()) << session->error() << text();
    EXPECT_EQ(colourOf(distribution), kRed);
    ASSERT_TRUE(labelDistribution()) << session->error() << text();
    ASSERT_TRUE(check()) << session->error() << text();
    expectColoursBack();

    // The highlight takes every colour but the position's; the restore gives them back.
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nclick 202\nok\n")) << session->error() << text();
    for (const auto& [handle, colour] : expected)
        EXPECT_EQ(colourOf(handle), handle == distribution ? colour : "UInt8 0 UInt16 256 UInt8 0 UInt8 0 UInt8 0")
            << handle;
    EXPECT_EQ(layerColourOf("Own"), "UInt8 2 UInt16 0 UInt8 192 UInt8 192 UInt8 192");
    ASSERT_TRUE(saveAndReopen("highlighted")) << session->error();
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nclick 203\nok\n")) << session->error() << text();
    expectColoursBack();
    ASSERT_TRUE(saveAndReopen("restored")) << session->error();
    expectColoursBack();
}

// A bar coloured red by an earlier version recorded only its colour index.
TEST_F(ColoursEndToEndTest, AnIndexRecordedByAnEarlierVersionComesBack)
{
    startInfo();
    ASSERT_TRUE(addBarPosition(3, 0, 2500, 2)) << session->error() << text();
    ASSERT_TRUE(addPlacedBar(3, 300)) << session->error() << text();
    distribution = objects("QZTRAusLinie").back().handle;
    {
        AcDbEntityPointer entity(idOf(distribution), AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        acdbRegApp(L"KOBAR_InfoUI");
        resbuf* record = acutBuildList(1001, L"KOBAR_InfoUI", 1070, 5, 0);
        entity->setXData(record);
        acutRelRb(record);
        entity->setColorIndex(1);
    }
    ASSERT_TRUE(saveAndReopen("earlier")) << session->error();
    ASSERT_TRUE(labelDistribution()) << session->error() << text();
    ASSERT_TRUE(check()) << session->error() << text();
    EXPECT_EQ(colourOf(distribution), "UInt8 3 UInt16 5 UInt8 0 UInt8 0 UInt8 0");
}

} // namespace
