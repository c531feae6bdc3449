/*
 * Exercises entity selection on a small drawing: filtered scans, scripted user selection, the
 * pickfirst set, single picks, hidden entities, sets handled by name and wildcard patterns. Tests
 * that need a user queue the replies with answers, make the call, then check the entities found
 * and the text in transcript. taken reads a set into ids and frees it, so a set goes through it
 * once. The id lists are compared in order as well as content.
 */
#include "EditorFixture.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/WildcardMatch.h"
#include "ed/acedSelection.h"

#include <memory>

// A drawing as the working database: line A (0,0)-(10,0) on layer 0, line B (5,-5)-(5,5) on
// layer WALLS, circle C at (20,0) radius 2 in colour 1 on layer WALLS.
class SelectionTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        drawing_ = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(drawing_.get());
        AcDbObjectPointer<AcDbLayerTable> layers(drawing_->layerTableId(), AcDb::kForWrite);
        auto* walls = new AcDbLayerTableRecord();
        walls->setName(L"WALLS");
        layers->add(wallsLayer_, walls);
        walls->close();
        // Closed here rather than at the end of SetUp, so the table is no longer open for write
        // when append assigns WALLS by name.
        layers.close();
        a_ = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), L"0");
        b_ = append(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)), L"WALLS");
        c_ = append(new AcDbCircle(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 2.0), L"WALLS", 1);
    }
    void TearDown() override
    {
        // Unset before the drawing goes, so the host is not left with a pointer to a destroyed
        // database.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        drawing_.reset();
        EditorFixture::TearDown();
    }
    // Hands a new entity to model space, sets layer and colour while it is still open, then closes
    // it; the caller keeps only the id. The checks are EXPECT because ASSERT cannot stand in a
    // function that returns a value.
    AcDbObjectId append(AcDbEntity* entity, const wchar_t* layer, Adesk::UInt16 color = AcCmColor::kByLayer)
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(drawing_->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
        EXPECT_EQ(entity->setColorIndex(color), Acad::eOk);
        entity->close();
        return id;
    }
    static std::vector<AcDbObjectId> ids(const AcDbObjectIdArray& array)
    {
        return std::vector<AcDbObjectId>(array.asArrayPtr(), array.asArrayPtr() + array.length());
    }
    // The ids of a new set, which is freed.
    static AcDbObjectIdArray taken(ads_name set)
    {
        AcDbObjectIdArray ids;
        Adesk::Int32 n = 0;
        acedSSLength(set, &n);
        for (Adesk::Int32 i = 0; i < n; ++i) {
            ads_name entity;
            acedSSName(set, i, entity);
            AcDbObjectId id;
            acdbGetObjectId(id, entity);
            ids.append(id);
        }
        EXPECT_EQ(acedSSFree(set), RTNORM);
        return ids;
    }
    // A status other than RTNORM yields an empty array, and set is then neither read nor freed.
    AcDbObjectIdArray selectAll(const resbuf* filter)
    {
        ads_name set;
        const int status = acedSSGet(L"_X", nullptr, nullptr, filter, set);
        return status == RTNORM ? taken(set) : AcDbObjectIdArray{};
    }

    std::unique_ptr<AcDbDatabase> drawing_;
    AcDbObjectId wallsLayer_;
    AcDbObjectId a_;
    AcDbObjectId b_;
    AcDbObjectId c_;
};

TEST_F(SelectionTest, AllEntitiesPassFiltersOfTypeLayerColourAndLogic)
{
    // In the or case A passes by its layer and C by its type, while B is neither; in the not case
    // B is what WALLS holds besides the circle. C has colour 1 and passes <= 1, while A and B
    // carry 256, by layer, and fail it.
    struct Case {
        const char* name;
        resbuf* filter;
        std::vector<AcDbObjectId> expected;
    } cases[] = {
        {"type without case", acutBuildList(RTDXF0, L"line", 0), {a_, b_}},
        {"type list", acutBuildList(RTDXF0, L"Circle,Arc", 0), {c_}},
        {"layer pattern", acutBuildList(8, L"W*", 0), {b_, c_}},
        {"or", acutBuildList(-4, L"<OR", RTDXF0, L"CIRCLE", 8, L"0", -4, L"OR>", 67, 0, 0), {a_, c_}},
        {"not", acutBuildList(-4, L"<NOT", RTDXF0, L"CIRCLE", -4, L"NOT>", 8, L"WALLS", 0), {b_}},
        {"colour compared", acutBuildList(-4, L"<=", 62, 1, 0), {c_}},
        {"colour by layer", acutBuildList(62, 256, 67, 0, 0), {a_, b_}},
        {"model space", acutBuildList(67, 0, 0), {a_, b_, c_}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectIdArray found = selectAll(c.filter);
        acutRelRb(c.filter);
        EXPECT_EQ(ids(found), c.expected);
    }
}

TEST_F(SelectionTest, AFilterWithUnpairedLogicIsRefused)
{
    resbuf* broken = acutBuildList(-4, L"<OR", 0, L"LINE", 0);
    ads_name set;
    EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, broken, set), RTERROR);
    acutRelRb(broken);
    EXPECT_NE(transcript().find(L"the filter leaves a logic group open"), std::wstring::npos);
}

// Without a mode the selection keeps asking and collecting until the empty answer. The first
// window holds A whole but only part of B, which runs from y -5 to 5, so B stays out. The bad
// answer is reported and the asking goes on.
TEST_F(SelectionTest, UserSelectionTakesEveryScriptFormUntilAnEmptyAnswer)
{
    // The second window lies inside the circle and crosses nothing; the third crosses it.
    answers({L"window -1,-1 11,1", L"crossing 19,-1 19.5,1", L"crossing 21.5,-1 23,1", L"nonsense", L""});
    ads_name set;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTNORM);
    EXPECT_EQ(ids(taken(set)), (std::vector<AcDbObjectId>{a_, c_}));
    EXPECT_NE(transcript().find(L"*Invalid selection*"), std::wstring::npos);

    const std::wstring byHandle = L"handles " + b_.handle().text();
    // Previous still works although taken has freed that set. B joins by handle after A and C, so
    // the result is in order of selection, not of the drawing.
    answers({L"previous", byHandle.c_str(), L""});
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTNORM);
    EXPECT_EQ(ids(taken(set)), (std::vector<AcDbObjectId>{a_, c_, b_}));

    // With :S one successful pick, here the top point of the circle, ends the selection; the
    // second answer must still wait in the queue.
    answers({L"pick 20,2", L"pick 0,0"});
    ASSERT_EQ(acedSSGet(L":S", nullptr, nullptr, nullptr, set), RTNORM);
    EXPECT_EQ(ids(taken(set)), (std::vector<AcDbObjectId>{c_}));
    EXPECT_EQ(InputQueue::instance().peek()->text, L"pick 0,0");
}

TEST_F(SelectionTest, ThePickfirstSetAnswersWithoutAPromptOnceAndFiltersApply)
{
    // The waiting set replaces the prompt, and the filter applies to it too: C is dropped as a
    // circle.
    SelectionSets::instance().setPickfirst(AcDbObjectIdArray{a_, b_, c_});
    resbuf* lines = acutBuildList(RTDXF0, L"LINE", 0);
    ads_name set;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, lines, set), RTNORM);
    acutRelRb(lines);
    EXPECT_EQ(ids(taken(set)), (std::vector<AcDbObjectId>{a_, b_}));
    EXPECT_TRUE(transcript().empty());
    // Taken, it is used up: the next selection asks.
    EXPECT_TRUE(SelectionSets::instance().pickfirst().isEmpty());
    answers({L"pick 0,0", L""});
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTNORM);
    EXPECT_NE(transcript().find(L"Select objects:"), std::wstring::npos);

    SelectionSets::instance().setPickfirst(AcDbObjectIdArray{a_, b_, c_});
    resbuf* gripSet = nullptr;
    resbuf* pickSet = nullptr;
    // The set comes back as a buffer whose rlname holds its name. taken must run before acutRelRb,
    // since it reads the name from that buffer.
    ASSERT_EQ(acedSSGetFirst(&gripSet, &pickSet), RTNORM);
    ASSERT_NE(pickSet, nullptr);
    EXPECT_EQ(pickSet->restype, RTPICKS);
    EXPECT_EQ(taken(pickSet->resval.rlname).length(), 3);
    acutRelRb(pickSet);
    EXPECT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
    EXPECT_TRUE(SelectionSets::instance().pickfirst().isEmpty());
}

TEST_F(SelectionTest, APickTakesTheNearestAndOfEquallyNearTheOneOnTop)
{
    ads_name entity;
    ads_point point;
    // At 8,0.5 A is 0.5 away and B 3. At 5,0 A and B cross, both at distance 0, and B wins as the
    // one appended later; that answer is a bare point without the word pick. At 21.9,0 the
    // circle's edge is 0.1 away.
    struct Case {
        const wchar_t* answer;
        AcDbObjectId expected;
    } cases[] = {{L"pick 8,0.5", a_}, {L"5,0", b_}, {L"pick 21.9,0", c_}, {L"last", c_}};
    for (const Case& c : cases) {
        answers({c.answer});
        ASSERT_EQ(acedEntSel(nullptr, entity, point), RTNORM);
        AcDbObjectId id;
        acdbGetObjectId(id, entity);
        EXPECT_EQ(id, c.expected);
    }
    // A layer that is off shows nothing to pick.
    {
        // The block closes the layer record before the next pick. B passes through 5,0.5, but with
        // its layer off A is taken from 0.5 away; the circle is on WALLS too, so a pick on its
        // edge finds nothing.
        AcDbObjectPointer<AcDbLayerTableRecord> walls(wallsLayer_, AcDb::kForWrite);
        walls->setIsOff(true);
    }
    answers({L"pick 5,0.5"});
    ASSERT_EQ(acedEntSel(nullptr, entity, point), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, entity);
    EXPECT_EQ(id, a_);
    answers({L"pick 20,2"});
    EXPECT_EQ(acedEntSel(nullptr, entity, point), RTERROR);
    EXPECT_EQ(SystemVariables::instance().intValue(L"ERRNO"), 7);
}

// An entity the drawing hides (an object's helper, such as a bar's outline) is a program's to find
// with "X", never the user's to take: no form of selecting reaches it, not even "previous" after a
// program's scan took it.
TEST_F(SelectionTest, NoSelectionOfTheUserTakesAHiddenEntity)
{
    // Newer than C, so a "last" that ignored visibility would return this line.
    const AcDbObjectId hidden = append(new AcDbLine(AcGePoint3d(0, 2, 0), AcGePoint3d(10, 2, 0)), L"0");
    {
        AcDbObjectPointer<AcDbLine> line(hidden, AcDb::kForWrite);
        ASSERT_EQ(line->setVisibility(AcDb::kInvisible), Acad::eOk);
    }
    resbuf* modelSpace = acutBuildList(67, 0, 0);
    EXPECT_EQ(ids(selectAll(modelSpace)), (std::vector<AcDbObjectId>{a_, b_, c_, hidden}));
    const std::vector<AcDbObjectId> shown{a_, b_, c_};
    // A case has either an answer for the prompt or a mode that selects without one. The window
    // encloses all four entities; the crossing box touches the hidden line alone, so nothing is
    // expected from it.
    struct Case {
        const wchar_t* mode;
        const wchar_t* answer;
        std::vector<AcDbObjectId> expected;
    } cases[] = {
        {nullptr, L"all", shown},
        {nullptr, L"window -1,-10 30,10", shown},
        {nullptr, L"crossing 1,1.5 2,2.5", {}},
        {nullptr, L"last", {c_}},
        {nullptr, L"previous", shown},
        {L"_A", nullptr, shown},
        {L"L", nullptr, {c_}},
        {L"P", nullptr, shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer != nullptr ? c.answer : c.mode);
        // What a program's scan took is the previous selection.
        EXPECT_EQ(selectAll(modelSpace).length(), 4);
        if (c.answer != nullptr)
            answers({c.answer, L""});
        ads_name set;
        const int status = acedSSGet(c.mode, nullptr, nullptr, nullptr, set);
        // A failed call leaves no set to free and counts as an empty selection.
        EXPECT_EQ(ids(status == RTNORM ? taken(set) : AcDbObjectIdArray{}), c.expected);
    }
    acutRelRb(modelSpace);
}

// Two nulls create an empty set, and adding the same entity twice leaves its length at 1. After
// acedSSFree the name is dead: asking its length or freeing it again gives RTERROR, as does
// passing an entity's name for a set's.
TEST_F(SelectionTest, SetsAreChangedAndFreedByName)
{
    ads_name set;
    ads_name entity;
    acdbGetAdsName(entity, a_);
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    ASSERT_EQ(acedSSAdd(entity, set, set), RTNORM);
    ASSERT_EQ(acedSSAdd(entity, set, set), RTNORM);
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(acedSSMemb(entity, set), RTNORM);
    EXPECT_EQ(acedSSDel(entity, set), RTNORM);
    EXPECT_EQ(acedSSMemb(entity, set), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
    EXPECT_EQ(acedSSLength(set, &length), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTERROR);
    EXPECT_EQ(acedSSLength(entity, &length), RTERROR);
}

TEST(WildcardMatchTest, FollowsTheHostsPatternRules)
{
    // Matching ignores case. A leading ~ negates, commas separate alternatives, # takes one digit,
    // ? one character of any kind and . one that is not alphanumeric; ` makes the next character
    // literal, so A`,B matches the text A,B. * accepts empty text, but an empty pattern does not
    // match A.
    struct Case {
        const wchar_t* text;
        const wchar_t* pattern;
        bool matches;
    } cases[] = {
        {L"QZTRPOSHERAUS", L"QZTRPosHeraus", true}, {L"WALL-1", L"wall*", true},  {L"WALL", L"~WALL", false},
        {L"DOOR", L"~WALL", true},                   {L"A7", L"A#", true},          {L"AB", L"A#", false},
        {L"B", L"A,B,C", true},                      {L"X", L"[A-C]", false},       {L"b", L"[A-C]", true},
        {L"D", L"[~A-C]", true},                     {L"A,B", L"A`,B", true},       {L"A-B", L"A.B", true},
        {L"AxB", L"A?B", true},                      {L"", L"*", true},             {L"A", L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wildcardMatch(c.text, c.pattern), c.matches)
            << std::string(c.text, c.text + std::wcslen(c.text)) << " / "
            << std::string(c.pattern, c.pattern + std::wcslen(c.pattern));
}
