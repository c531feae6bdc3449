// The inscription command: the dialog's settings and text, the rows dragged into place as host
// texts tagged with the drawing's scale, and Cancel at each step.
#include "FormworkSessionTest.h"

#include <algorithm>

namespace {

class InscriptionEndToEndTest : public FormworkSessionTest {
protected:
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
    }

    // Each host text as "string at x y" with its tag ("A at 100 200 QZTR_Itext 50 10").
    std::vector<std::string> placedTexts()
    {
        std::vector<std::string> found;
        for (const FiledObject& text : objects("AcDbText")) {
            std::string shown = text.fromEnd(0).substr(7) + " at " + text.values[pointIndex(text)].substr(8);
            const auto tag = std::find(text.values.begin(), text.values.end(), "String \"QZTR_Itext\"");
            if (tag != text.values.end() && text.values.end() - tag > 4)
                shown += " QZTR_Itext " + tag[2].substr(6) + " " + tag[4].substr(6);
            found.push_back(shown);
        }
        return found;
    }

    static size_t pointIndex(const FiledObject& text)
    {
        return static_cast<size_t>(std::find_if(text.values.begin(), text.values.end(),
                                                [](const std::string& value) { return value.rfind("Point3d", 0) == 0; }) -
                                   text.values.begin());
    }

    bool hasTempBlock() { return dump().find("\"QZTR_TEMP_BLOCK\"") != std::string::npos; }
};

TEST_F(InscriptionEndToEndTest, RowsBecomeTaggedHostTextsWhereTheUserPutsThem)
{
    // 1:50 in centimetres: a paper height of 2.5 mm is 12.5 units, the rows 3.75 mm (37.5) apart;
    // the empty row leaves a gap, the special character goes in at the caret.
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\nset 242 A\\n\\nB\nclick 311\nok\n100,200\n\n")) << session->error() << text();
    const std::vector<std::string> expected{"\"A\" at 100 200 0 QZTR_Itext 50 10",
                                            "\"B~\" at 100 162.5 0 QZTR_Itext 50 10"};
    EXPECT_EQ(placedTexts(), expected);
    EXPECT_FALSE(hasTempBlock());

    // Turned by 90 degrees, the rows follow one another to the right of the insertion point.
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\nset 242 C\\nD\ncheck 264\nok\n0,0\n90\n")) << session->error() << text();
    const std::vector<std::string> turned = placedTexts();
    ASSERT_EQ(turned.size(), 4U);
    EXPECT_EQ(turned[2], "\"C\" at 0 0 0 QZTR_Itext 50 10");
    EXPECT_EQ(turned[3].substr(0, 13), "\"D\" at 18.75 ") << turned[3];
    EXPECT_EQ(setting(L"itextAlign"), L"MC");

    ASSERT_TRUE(saveAndReopen("inscription")) << session->error();
    EXPECT_EQ(placedTexts(), turned);
}

TEST_F(InscriptionEndToEndTest, TheRowsJoinTheActiveDrawingSpaceOnce)
{
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nTESTDRAWSPACE\n0,0\n4000,2000\n100\n10\n20,20\nLAYOUT\nSet\nModel\n"
                    L"_ITEXT\ndialog 115\nset 242 A\\nB\nok\n100,200\n\nTESTSHOWSPACE\npick 0,1000\n"))
        << session->error() << text();
    const std::vector<FiledObject> rows = objects("AcDbText");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(count(L"members [" + std::wstring(rows[0].handle.begin(), rows[0].handle.end()) + L" " +
                    std::wstring(rows[1].handle.begin(), rows[1].handle.end()) + L"]"),
              1)
        << text();
    // 1:100 in centimetres: 2.5 mm on paper are 25 units.
    EXPECT_EQ(placedTexts()[0], "\"A\" at 100 200 0 QZTR_Itext 100 10");
}

TEST_F(InscriptionEndToEndTest, CancelAndAnEmptyTextPlaceNothing)
{
    // The first run brings the program's layer and style into the drawing.
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\ncancel\n")) << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\ncheck 269\nset 241 5\nset 242 X\ncancel\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\nset 242 \nok\n")) << session->error() << text();
    EXPECT_TRUE(objects("AcDbText").empty());

    // Ended at the drag, the rows wait in the scratch block, which the next inscription empties.
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\nset 242 X\nok\n*CANCEL*\n")) << session->error() << text();
    EXPECT_TRUE(objects("AcDbText").size() == 1U && hasTempBlock());
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\nset 242 Y\nok\n0,0\n*CANCEL*\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\nset 242 Z\nok\n0,0\n\n")) << session->error() << text();
    EXPECT_EQ(placedTexts(), std::vector<std::string>{"\"Z\" at 0 0 0 QZTR_Itext 50 10"});
}

TEST_F(InscriptionEndToEndTest, TheLineFactorSetsTheLineHeight)
{
    ASSERT_TRUE(run(L"_ITEXT\ndialog 115\nset 241 2\nchoose 280 1.5\nlook 240\nchoose 280 Keiner\nset 240 7\nok\n"
                    L"_ITEXT\ndialog 115\nset 241 0\nset 240 2500\ncancel\nanswer ok\nanswer ok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"dialog 115 control 240: \"3.0000\", disabled"), 1) << text();
    EXPECT_EQ(setting(L"itextLineFactor"), L"0.0000");
    EXPECT_EQ(setting(L"itextLineHeight"), L"7.0000");
}

} // namespace
