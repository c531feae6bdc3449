// Coordinate lists: the order of their rows, the shape of their table, their transforms before
// they were ever drawn, and their records.
#include "QZTRCoordPointList.h"
#include "AnnotationFixture.h"
#include "QZTRCoordPoint.h"

#include "db/MemoryFiler.h"
#include "ed/EntityOutline.h"
#include "ge/AcGePlane.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

namespace {

// The tests put coordinate points into the fixture's database, collect their ids in a list and
// check what the list makes of them: row order, table corners, drawn texts, pick results and filed
// records. A list refers to its points by id, so the points have to be appended before the list
// can sort or draw them. Where the list itself is appended too, it is reopened through its id. The
// record tests write through a MemoryFiler, rewind it and read into a list that already holds
// other values, so leftovers would show.
class QZTRCoordPointListTest : public AnnotationFixture {
protected:
    // Unit 10 makes the coordinates centimetres, which the expected texts in metres rely on. The
    // new point is handed to append and not deleted here.
    AcDbObjectId addPoint(const wchar_t* name, const AcGePoint3d& at = AcGePoint3d::kOrigin)
    {
        auto* point = new QZTRCoordPoint();
        point->setCoordName(name);
        point->setPosition(at);
        point->setUnit(10);
        return append(point);
    }

    // The texts the list draws, in order.
    static std::vector<std::wstring> texts(QZTRCoordPointList& list)
    {
        PrimitiveRecorder recorder;
        recorder.draw(&list);
        std::vector<std::wstring> found;
        for (const RecordedPrimitive& primitive : recorder.primitives())
            if (primitive.kind == RecordedPrimitive::Kind::kText)
                found.push_back(primitive.text);
        return found;
    }
};

TEST_F(QZTRCoordPointListTest, RowsFollowTheNamesInCodePointOrderAndEqualNamesKeepTheirPlace)
{
    const AcDbObjectId p2 = addPoint(L"P2");
    const AcDbObjectId p01 = addPoint(L"P01");
    const AcDbObjectId p10 = addPoint(L"P10");
    const AcDbObjectId second = addPoint(L"P01");
    auto* list = new QZTRCoordPointList();
    // Five appends with p2 given twice leave four entries, in the order of their first append.
    for (const AcDbObjectId& id : {p2, p01, p10, second, p2})
        list->appendCoordPoint(id);
    const AcDbObjectId listId = append(list);
    AcDbObjectPointer<QZTRCoordPointList> opened(listId, AcDb::kForRead);
    ASSERT_EQ(opened->getCoordPoints().length(), 4) << "no point twice";
    const AcDbObjectIdArray sorted = opened->sortCoordPoints();
    // Names compare character by character, not as numbers: P10 comes before P2 because 1 sorts
    // before 2. The two points named P01 keep the order in which they were appended.
    const AcDbObjectIdArray expected{p01, second, p10, p2};
    EXPECT_EQ(sorted, expected);
}

TEST_F(QZTRCoordPointListTest, RemovedPointsMayComeBackAndReadListsKnowTheirPoints)
{
    const AcDbObjectId p1 = addPoint(L"P1");
    const AcDbObjectId p2 = addPoint(L"P2");
    QZTRCoordPointList list;
    list.appendCoordPoint(p1);
    list.appendCoordPoint(p2);
    list.removeCoordPoint(p1);
    EXPECT_FALSE(list.hasCoordPoint(p1));
    // A point that comes back goes to the end and does not regain its old place, so the order is
    // now p2, p1.
    list.appendCoordPoint(p1);
    const AcDbObjectIdArray expected{p2, p1};
    EXPECT_EQ(list.getCoordPoints(), expected);

    MemoryFiler filer(AcDb::kCopyFiler, nullptr);
    ASSERT_EQ(list.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    QZTRCoordPointList read;
    // Reading has to replace the contents: this point must be gone afterwards, not stand before
    // the two from the record.
    read.appendCoordPoint(addPoint(L"stale"));
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.getCoordPoints(), expected);
    EXPECT_TRUE(read.hasCoordPoint(p1));
    // The check for duplicates must know the ids that came from the record, not just those added
    // through appendCoordPoint; otherwise p2 would now be listed twice.
    read.appendCoordPoint(p2);
    EXPECT_EQ(read.getCoordPoints(), expected) << "no point twice after a read";
}

TEST_F(QZTRCoordPointListTest, TableHeightAndWidthFollowRowsUserTextAndZ)
{
    // Columns of the shipped settings: 20, 30, 30 and 25 for z.
    struct Case {
        int points;
        const wchar_t* userText;
        bool showZ;
        double width;
        double height;
    };
    // An empty table is 7 high, and user text adds 5.5. Rows bring a header line of 5.5 and 5.5
    // each: one row gives 7 + 5.5 + 5.5 = 18, three give 7 + 5.5 + 16.5 = 29. Without rows the
    // header line takes no height. The width is 20 + 30 + 30 = 80, or 105 with z.
    const Case cases[] = {
        {1, L"", false, 80.0, 18.0}, {1, L"Gruppe 1", false, 80.0, 23.5}, {3, L"", true, 105.0, 29.0},
        {0, L"", false, 80.0, 7.0},  {0, L"Gruppe 1", false, 80.0, 12.5},
    };
    for (const Case& c : cases) {
        QZTRCoordPointList list;
        // The points share a name and a position but have different ids, so each one counts as a
        // row.
        for (int i = 0; i < c.points; ++i)
            list.appendCoordPoint(addPoint(L"P"));
        list.setUserText(c.userText);
        list.setShowZ(c.showZ ? 1 : 0);
        list.setBasePoint({100.0, 200.0, 0.0});
        const AcGePoint3dArray corners = list.cornerPoints();
        // Corners 0 and 1 are the upper left and right, 2 and 3 the lower left and right; the base
        // point is corner 0 and the table grows downwards.
        ASSERT_EQ(corners.length(), 4);
        EXPECT_EQ(corners[1], AcGePoint3d(100.0 + c.width, 200.0, 0.0)) << c.points;
        EXPECT_EQ(corners[3], AcGePoint3d(100.0 + c.width, 200.0 - c.height, 0.0)) << c.points;
    }
}

TEST_F(QZTRCoordPointListTest, DrawsTitleHeadersAndRowsInMetres)
{
    auto* list = new QZTRCoordPointList();
    // P2 is appended first but drawn after P1. Its x of 123456 cm is 1234.56 m and fills the first
    // column, which format 1 heads with Y.
    list->appendCoordPoint(addPoint(L"P2", {123456.0, -2500.0, 0.0}));
    list->appendCoordPoint(addPoint(L"P1", {1000.0, 0.0, 0.0}));
    list->setUserText(L"Gruppe 1");
    list->setFormat(1);
    const AcDbObjectId listId = append(list);
    AcDbObjectPointer<QZTRCoordPointList> opened(listId, AcDb::kForWrite);
    // The points are in centimetres; geodetic headers put Y first.
    const std::vector<std::wstring> expected = {L"K O O R D I N A T E N L I S T E",
                                                L"Gruppe 1",
                                                L"Pkt.Nr.",
                                                L"Y-Koord",
                                                L"X-Koord",
                                                L"P1",
                                                L"10,000",
                                                L"0,000",
                                                L"P2",
                                                L"1.234,560",
                                                L"-25,000"};
    EXPECT_EQ(texts(*opened), expected);
}

// A pick draws the rows near it alone, and measures there what the whole table draws, however
// the table is scaled and turned.
TEST_F(QZTRCoordPointListTest, APickMeasuresTheRowsNearItAsTheWholeTableDraws)
{
    constexpr int kRows = 40;
    // Half the side of the square pick box, in drawing units; it stays the same while the table's
    // scale changes.
    constexpr double kAperture = 1.5;
    // The length of the base vector scales the table and its direction turns it: full size, a
    // fifth, and five times the size along a 4:3 slope.
    for (const AcGeVector3d& baseVector :
         {AcGeVector3d(1.0, 0.0, 0.0), AcGeVector3d(0.2, 0.0, 0.0), AcGeVector3d(4.0, 3.0, 0.0)}) {
        SCOPED_TRACE(baseVector.x);
        auto* list = new QZTRCoordPointList();
        for (int i = 0; i < kRows; ++i)
            list->appendCoordPoint(addPoint((L"P" + std::to_wstring(i)).c_str(), {1000.0 * i, -50.0 * i, 0.0}));
        list->setUserText(L"Gruppe 1");
        list->setBaseVector(baseVector);
        list->setBasePoint({50.0, 70.0, 0.0});
        AcDbObjectPointer<QZTRCoordPointList> opened(append(list), AcDb::kForRead);
        const EntityOutline whole = EntityOutline::of(opened.object());
        const AcGePoint3dArray corners = opened->cornerPoints();
        std::size_t fewest = whole.chains().size();
        for (const double across : {0.05, 0.3, 0.7, 0.95}) {
            for (int step = 0; step <= 400; ++step) {
                // Runs from 5 percent above the table to 5 percent below it, so picks just outside
                // the top and bottom edges are covered too.
                const double down = -0.05 + 1.1 * step / 400.0;
                const AcGePoint3d at3d =
                    corners[0] + (corners[1] - corners[0]) * across + (corners[2] - corners[0]) * down;
                const AcGePoint2d at(at3d.x, at3d.y);
                const AcGeVector2d reach(kAperture, kAperture);
                const EntityOutline near = EntityOutline::within(opened.object(), at - reach, at + reach);
                fewest = std::min(fewest, near.chains().size());
                const double measured = whole.distanceTo(at);
                // Beyond the aperture the two distances may differ, since the near outline can
                // lack the rows that are closest. What must agree there is that both count as a
                // miss.
                ASSERT_EQ(near.distanceTo(at) <= kAperture, measured <= kAperture) << across << " " << down;
                if (measured <= kAperture) {
                    EXPECT_DOUBLE_EQ(near.distanceTo(at), measured) << across << " " << down;
                }
            }
        }
        // At least one pick must see less than a quarter of the chains. Without this, an outline
        // that drew the whole table for every pick would pass as well.
        EXPECT_LT(fewest * 4, whole.chains().size());
    }
}

// A pick right on anything the table draws finds it, at the paper scale and at a drawing's scale,
// where the rows' texts are as large as the table makes them.
TEST_F(QZTRCoordPointListTest, APickOnAnyLineOrTextOfTheTableFindsIt)
{
    constexpr int kRows = 12;
    constexpr double kAperture = 0.1;
    for (const AcGeVector3d& baseVector :
         {AcGeVector3d(1.0, 0.0, 0.0), AcGeVector3d(50.0, 0.0, 0.0), AcGeVector3d(0.0, 100.0, 0.0)}) {
        SCOPED_TRACE(baseVector.length());
        auto* list = new QZTRCoordPointList();
        for (int i = 0; i < kRows; ++i)
            list->appendCoordPoint(addPoint((L"P" + std::to_wstring(i)).c_str(), {1000.0 * i, -50.0 * i, 0.0}));
        list->setBaseVector(baseVector);
        list->setBasePoint({50.0, 70.0, 0.0});
        AcDbObjectPointer<QZTRCoordPointList> opened(append(list), AcDb::kForRead);
        const EntityOutline whole = EntityOutline::of(opened.object());
        const AcGeVector2d reach(kAperture, kAperture);
        for (const EntityOutline::Chain& chain : whole.chains()) {
            // Adding 1 to i, rather than subtracting 1 from the unsigned size, keeps a chain
            // without points from wrapping round to a huge bound.
            for (size_t i = 0; i + 1 < chain.points.size(); ++i) {
                // The middle of a segment lies on the drawn line itself, so a miss here means that
                // the pick left out the part it belongs to.
                const AcGePoint2d at = chain.points[i] + (chain.points[i + 1] - chain.points[i]) / 2.0;
                const EntityOutline near = EntityOutline::within(opened.object(), at - reach, at + reach);
                ASSERT_LE(near.distanceTo(at), kAperture) << at.x << "," << at.y;
            }
        }
    }
}

TEST_F(QZTRCoordPointListTest, AListMovedBeforeItWasDrawnUsesItsCurrentCorners)
{
    QZTRCoordPointList list;
    list.setBasePoint({10.0, 0.0, 0.0});
    list.transformBy(AcGeMatrix3d::translation({5.0, 5.0, 0.0}));
    EXPECT_EQ(list.basePoint(), AcGePoint3d(15.0, 5.0, 0.0));
    // Mirrored about the y axis, the table starts at its old upper-right corner and runs on to the
    // right: its text still reads left to right.
    list.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)));
    EXPECT_EQ(list.baseVector(), AcGeVector3d::kXAxis);
    // The moved table ran from x = 15 to 15 + 80 = 95. Mirrored, it covers -95 to -15, and the
    // left end becomes the new base point.
    EXPECT_EQ(list.basePoint(), AcGePoint3d(-95.0, 5.0, 0.0));
}

// A list filed as version 1 did: no user text, no z column.
class FirstVersionList : public QZTRCoordPointList {
public:
    ACRX_DECLARE_MEMBERS(FirstVersionList);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        // Calls the entity's own filing directly and passes over the list's, which would write its
        // current version and fields. What follows has to keep the order of the version 1 record,
        // as the values are read back by position.
        AcDbEntity::dwgOutFields(filer);
        filer->writeItem(Adesk::UInt16(1));
        filer->writeItem(basePoint());
        filer->writeItem(baseVector());
        for (int layerOrStyle = 0; layerOrStyle < 7; ++layerOrStyle)
            filer->writeItem(AcDbHardPointerId());
        filer->writeItem(number());
        filer->writeItem(format());
        filer->writeItem(system());
        filer->writeItem(static_cast<Adesk::UInt32>(getCoordPoints().length()));
        for (const AcDbObjectId& id : getCoordPoints())
            filer->writeItem(AcDbSoftPointerId(id));
        // The single writes are not checked; the filer's status reports at the end whether one
        // failed.
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(FirstVersionList, QZTRCoordPointList, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        FIRSTVERSIONLIST, nullptr)

TEST_F(QZTRCoordPointListTest, OlderRecordsKeepTheDefaultsAndDamagedCountsFailTheRead)
{
    // The class has to be registered and the hierarchy rebuilt before an object of it is made;
    // deleteAcRxClass below takes it out again.
    FirstVersionList::rxInit();
    acrxBuildClassHierarchy();
    FirstVersionList old;
    old.setNumber(3);
    old.appendCoordPoint(addPoint(L"P1"));
    MemoryFiler first(AcDb::kCopyFiler, nullptr);
    ASSERT_EQ(old.dwgOutFields(&first), Acad::eOk);
    first.rewind();
    QZTRCoordPointList read;
    // Version 1 holds neither user text nor z column, so the read itself must put both back to
    // their defaults.
    read.setUserText(L"stale");
    read.setShowZ(1);
    ASSERT_EQ(read.dwgInFields(&first), Acad::eOk);
    EXPECT_EQ(read.userText(), CString());
    EXPECT_EQ(read.showZ(), 0);
    EXPECT_EQ(read.number(), 3);
    EXPECT_EQ(read.getCoordPoints().length(), 1);
    deleteAcRxClass(FirstVersionList::desc());

    // The count stands before the one id that ends the record.
    const Adesk::UInt32 tooMany = 1u << 30;
    MemoryFiler damaged(AcDb::kCopyFiler, nullptr);
    // The list just read holds exactly one point, so the record ends with a count of 4 bytes and
    // an id of 8.
    read.dwgOutFields(&damaged);
    // Steps back 8 + 4 = 12 bytes from the end, onto the count, and claims 1,073,741,824 ids where
    // a single one follows.
    damaged.overwrite(damaged.writePosition() - sizeof(Adesk::UInt64) - sizeof tooMany, &tooMany, sizeof tooMany);
    damaged.rewind();
    EXPECT_NE(read.dwgInFields(&damaged), Acad::eOk);
}

} // namespace
