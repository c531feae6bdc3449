/*
 * Draws linear and aligned dimensions by script and reads back their class, measured value and
 * style variables. The first test shows how the location or a keyword picks the measured
 * direction. The second shows that a dimension stores as overrides just those current variables
 * that differ from its style, and follows the style in the rest.
 */
#include "EditCommandFixture.h"

#include "db/AcDbAlignedDimension.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbRotatedDimension.h"

#include <cmath>
#include <utility>

class DimensionCommandTest : public EditCommandFixture {};

TEST_F(DimensionCommandTest, MeasuresAlongTheDirectionTheLocationOrTheKeywordGives)
{
    struct Case {
        const char* name;
        std::initializer_list<const wchar_t*> script;
        AcRxClass* kind;
        double measurement;
    };
    // The points lie 30 apart in x and 40 in y. A location above them measures 30 and one beside
    // them 40, while the keyword V gives 40 even with the location above. Turned by 45 degrees,
    // the distance is (30 + 40) / sqrt(2), about 49.5; aligned, it is sqrt(900 + 1600) = 50.
    const Case cases[] = {
        {"above: horizontal", {L"DIMLINEAR", L"0,0", L"30,40", L"15,50"}, AcDbRotatedDimension::desc(), 30.0},
        {"beside: vertical", {L"DIMLINEAR", L"0,0", L"30,40", L"45,20"}, AcDbRotatedDimension::desc(), 40.0},
        {"keyword: vertical", {L"DIMLINEAR", L"0,0", L"30,40", L"V", L"15,50"}, AcDbRotatedDimension::desc(), 40.0},
        {"rotated",
         {L"DIMLINEAR", L"0,0", L"30,40", L"R", L"45", L"15,50"},
         AcDbRotatedDimension::desc(),
         70.0 / std::sqrt(2.0)},
        {"aligned", {L"DIMALIGNED", L"0,0", L"30,40", L"-4,3"}, AcDbAlignedDimension::desc(), 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new drawing for each case leaves exactly one entity to find. The assignment destroys
        // the old database, so the working pointer has to be set anew at once.
        drawing_ = std::make_unique<AcDbDatabase>();
        work(drawing_.get());
        script(c.script);
        const AcDbObjectIdArray entities = modelSpace();
        ASSERT_EQ(entities.length(), 1);
        AcDbObjectPointer<AcDbDimension> dimension(entities[0], AcDb::kForRead);
        ASSERT_EQ(dimension.openStatus(), Acad::eOk);
        // isA gives the exact class, so a rotated dimension cannot pass for an aligned one.
        EXPECT_TRUE(dimension->isA() == c.kind);
        double measured = 0.0;
        ASSERT_EQ(dimension->measurement(measured), Acad::eOk);
        EXPECT_NEAR(measured, c.measurement, 1e-9);
        EXPECT_EQ(dimension->dimensionStyle(), working()->dimstyle());
    }
    EXPECT_NE(transcript().find(L"Dimension text = 50"), std::wstring::npos);
}

TEST_F(DimensionCommandTest, DimensionsTakeTheCurrentVariablesThatDifferFromTheirStyle)
{
    for (const auto& [variable, value] : {std::pair{L"DIMSCALE", L"5"}, {L"DIMLFAC", L"10"}, {L"DIMTOL", L"1"}})
        script({L"SETVAR", variable, value});
    script({L"DIMLINEAR", L"0,0", L"30,0", L"15,10"});
    // Putting the variables back makes them match the style again before the second dimension is
    // drawn.
    for (const auto& [variable, value] : {std::pair{L"DIMSCALE", L"1"}, {L"DIMLFAC", L"1"}, {L"DIMTOL", L"0"}})
        script({L"SETVAR", variable, value});
    script({L"DIMALIGNED", L"0,0", L"30,40", L"-4,3"});
    const AcDbObjectIdArray entities = modelSpace();
    ASSERT_EQ(entities.length(), 2);
    AcDbObjectPointer<AcDbDimension> scaled(entities[0], AcDb::kForRead);
    ASSERT_EQ(scaled.openStatus(), Acad::eOk);
    EXPECT_EQ(scaled->dimscale(), 5.0);
    EXPECT_EQ(scaled->dimlfac(), 10.0);
    EXPECT_TRUE(scaled->dimtol());
    double measured = 0.0;
    ASSERT_EQ(scaled->measurement(measured), Acad::eOk);
    // DIMLFAC multiplies the length, 30 * 10 = 300; DIMSCALE has no part in it.
    EXPECT_NEAR(measured, 300.0, 1e-9);

    scaled.close();

    // Variables that match the style make no overrides: the dimension follows its style.
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(working()->dimstyle(), AcDb::kForWrite);
        ASSERT_EQ(style.openStatus(), Acad::eOk);
        ASSERT_EQ(style->setDimscale(3.0), Acad::eOk);
    }
    AcDbObjectPointer<AcDbDimension> plain(entities[1], AcDb::kForRead);
    ASSERT_EQ(plain.openStatus(), Acad::eOk);
    // The second dimension reads the 3 just written to the style, while the first, checked at the
    // end, keeps its own 5.
    EXPECT_EQ(plain->dimscale(), 3.0);
    EXPECT_EQ(plain->dimlfac(), 1.0);
    EXPECT_FALSE(plain->dimtol());
    AcDbObjectPointer<AcDbDimension> again(entities[0], AcDb::kForRead);
    EXPECT_EQ(again->dimscale(), 5.0);
}
