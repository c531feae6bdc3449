// The bar list as a user sees it: computed from the positions at every draw, kept readable when it
// is turned or mirrored, and its record of every version.
#include "ScheduleDrawingFixture.h"

#include "GeometryHelpers.h"
#include "KobarDictionary.h"

#include "db/DatabaseCore.h"
#include "db/DrawingFileFiler.h"
#include "db/ProxyGraphics.h"
#include "ed/SystemVariables.h"

namespace {

class StabListeTest : public ScheduleDrawing {
protected:
    // As the list command places one: every position, the system's layers and styles.
    AcDbObjectId appendList(const AcGePoint3d& at = AcGePoint3d(0, -500, 0))
    {
        auto* list = new QZTRStabListe();
        list->setBasePoint(at);
        list->takeSystemLayersAndStyles();
        return appendToModel(list);
    }

    static AcGePoint3dArray corners(AcDbObjectId listId)
    {
        AcDbObjectPointer<QZTRStabListe> list(listId, AcDb::kForRead);
        return list->cornerPoints();
    }

    static void setCommand(const wchar_t* name) { SystemVariables::instance().setValue(L"CMDNAMES", std::wstring(name)); }
};

TEST_F(StabListeTest, TwoPositionsStandInTwoBlocksWithTheirTotalsAndNotes)
{
    appendShape(1, 12, {{0, 0}, {2000, 0}});
    const AcDbObjectId variable = appendShape(2, 16, {{0, 0}, {1000, 0}, {1000, 500}});
    makeVariable(variable, 1000, 800.0, 1200.0);
    const AcDbObjectId listId = appendList();
    const std::vector<std::wstring> texts = textsOf(drawn<QZTRStabListe>(listId));
    EXPECT_EQ(texts.front(), L"M E N G E N L I S T E  -  S T A B S T A H L");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"Pos."), 2) << "the headings of both blocks";
    for (const wchar_t* text : {L"2.00", L"v 1.50", L"Gesamtgewicht [kg]   0.00", L"8-10", L"36-40",
                                L"Stahlgruppe:", L"Betonstahl B550B", L"Beton C25/30", L"3.0 cm",
                                L"Anzahl Ausführungen:  1"})
        EXPECT_TRUE(contains(texts, text)) << text;
    // Two blocks of one row: 180 wide; title, headings, a row and the total (29.5), the diameter
    // table of its heading only (without pieces no diameter has metres) and the group table.
    const AcGePoint3dArray box = corners(listId);
    ASSERT_EQ(box.length(), 4);
    EXPECT_NEAR(box[0].distanceTo(box[1]), 180.0, 1e-9);
    EXPECT_NEAR(box[0].distanceTo(box[2]), 29.5 + 5.0 + 7.0 + 5.0 + 18.0, 1e-9);
}

// The list module's Update and a special shape changed ask the service to draw every bar list anew:
// each is marked, so that the graphics the drawing kept of it are drawn again when next needed.
TEST_F(StabListeTest, EveryBarListIsDrawnAnewWhenTheServiceOrASpecialShapeAsks)
{
    appendShape(1, 12, {{0, 0}, {2000, 0}});
    auto* helix = new QZTRDivHeraus();
    helix->setNumber(2);
    const AcDbObjectId helixId = appendToModel(helix);
    const AcDbObjectId lists[] = {appendList(), appendList(AcGePoint3d(0, -2000, 0))};
    ProxyGraphicsCache& kept = db->core().proxyGraphics();
    const auto capture = [&] {
        for (const AcDbObjectId& id : lists) {
            AcDbEntityPointer list(id, AcDb::kForRead);
            kept.of(id.stub(), list.object());
        }
    };
    const auto marked = [&] {
        return std::ranges::none_of(lists, [&](AcDbObjectId id) { return kept.current(id.stub()); });
    };
    capture();
    service->updateStabListe();
    EXPECT_TRUE(marked());
    capture();
    {
        AcDbObjectPointer<QZTRDivHeraus> shape(helixId, AcDb::kForRead);
        shape->updateListe();
    }
    EXPECT_TRUE(marked());
}

TEST_F(StabListeTest, WithoutPositionsOnlyTheTitleRowAndNoContainerIsMade)
{
    const AcDbObjectId listId = appendList();
    const AcGePoint3dArray box = corners(listId);
    ASSERT_EQ(box.length(), 4) << "measured before the first draw";
    EXPECT_NEAR(box[0].distanceTo(box[1]), 90.0, 1e-9);
    EXPECT_NEAR(box[0].distanceTo(box[2]), 7.0, 1e-9);
    EXPECT_EQ(textsOf(drawn<QZTRStabListe>(listId)).size(), 1u);
    EXPECT_TRUE(kobarEntryId(db.get(), kPosHerausContainerKey).isNull());
}

// Turned half round before it was ever drawn, the list stands upright where the turned table lies.
TEST_F(StabListeTest, ARangeOfAllReadsUprightAfterARotationOfHalfATurn)
{
    appendShape(1, 12, {{0, 0}, {2000, 0}});
    const AcDbObjectId listId = appendList();
    const AcGePoint3dArray before = corners(listId);
    AcGeMatrix3d turn;
    turn.setToRotation(kKobarPi, AcGeVector3d::kZAxis, AcGePoint3d(0, -500, 0));
    setCommand(L"ROTATE");
    {
        AcDbObjectPointer<QZTRStabListe> list(listId, AcDb::kForWrite);
        ASSERT_EQ(list->transformBy(turn), Acad::eOk);
        EXPECT_TRUE(list->baseVector().isEqualTo(AcGeVector3d::kXAxis));
        AcGePoint3d expected = before[3];
        expected.transformBy(turn);
        EXPECT_TRUE(list->basePoint().isEqualTo(expected));
    }
    setCommand(L"");
    const AcGePoint3dArray after = corners(listId);
    ASSERT_EQ(after.length(), 4);
    AcGePoint3d lowestRight = before[0];
    lowestRight.transformBy(turn);
    EXPECT_TRUE(after[3].isEqualTo(lowestRight));
}

TEST_F(StabListeTest, NoDragCopyWhileCopyRuns)
{
    const AcDbObjectId listId = appendList();
    AcDbObjectPointer<QZTRStabListe> list(listId, AcDb::kForRead);
    setCommand(L"COPY");
    EXPECT_EQ(list->clone(), nullptr);
    setCommand(L"");
    std::unique_ptr<AcRxObject> copy(list->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<QZTRStabListe*>(copy.get())->cornerPoints().length(), 4);
}

// Version 1 kept no number style and no range, version 2 no range; version 4 is newer than this code.
TEST_F(StabListeTest, OlderRecordsTakeTheSystemNumberStyleAndEveryPosition)
{
    const AcDbObjectId listId = appendList();
    for (Adesk::UInt16 version : {1, 2, 4}) {
        DrawingFileFiler filer(db.get());
        {
            AcDbObjectPointer<QZTRStabListe> list(listId, AcDb::kForRead);
            list->AcDbEntity::dwgOutFields(&filer);
        }
        filer.writeItem(version);
        filer.writeItem(AcGePoint3d(5, 6, 0));
        filer.writeItem(AcGeVector3d::kXAxis);
        for (int id = 0; id < 7; ++id)
            filer.writeItem(AcDbHardPointerId());
        if (version >= 2)
            filer.writeItem(AcDbHardPointerId(service->getStyleId(4)));
        filer.rewind();
        QZTRStabListe read;
        read.setStartNumber(3);
        if (version == 4) {
            EXPECT_EQ(read.dwgInFields(&filer), Acad::eMakeMeProxy);
            continue;
        }
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk) << version;
        EXPECT_TRUE(read.basePoint().isEqualTo(AcGePoint3d(5, 6, 0)));
        EXPECT_EQ(read.styleNumber(), service->getStyleId(version == 1 ? 17 : 4)) << version;
        EXPECT_EQ(read.startNumber(), 0) << version;
    }
}

} // namespace
