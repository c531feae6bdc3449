// The mesh container's order and numbers as meshes come and go, and as a drawing brings them back;
// what the command-end pass opens to put changed meshes back, and what the repair pass copies to
// list lost ones.
#include "FailingAllocations.h"
#include "MeshFixture.h"

#include "DrawingLoadPass.h"
#include "MatteContainer.h"
#include "MatteIdLists.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"
#include "QZTRMatteMark.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "db/DatabaseCore.h"
#include "db/ProxyGraphics.h"
#include "rx/AcRxClass.h"

#include <utility>
#include <vector>

namespace {

// A sheet that counts how often anything opens it.
class CountedMatte : public QZTRMatte {
public:
    ACRX_DECLARE_MEMBERS(CountedMatte);
    static int opens;

protected:
    Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override
    {
        ++opens;
        return QZTRMatte::subOpen(mode);
    }
};
int CountedMatte::opens = 0;
ACRX_DXF_DEFINE_MEMBERS(CountedMatte, QZTRMatte, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, COUNTEDMATTE, nullptr)

class MatteContainerTest : public MeshFixture {
protected:
    // The numbers of the meshes in container order.
    std::vector<int> numbers() const
    {
        std::vector<int> shown;
        for (const AcDbObjectId& id : listed())
            shown.push_back(numberOf(id));
        return shown;
    }

    bool appendDirectly(AcDbObjectId meshId)
    {
        AcDbObjectPointer<QZTRMatteContainer> container(getMatteContainerId(), AcDb::kForWrite);
        return container->appendMatte(meshId);
    }

    bool removeDirectly(AcDbObjectId meshId)
    {
        AcDbObjectPointer<QZTRMatteContainer> container(getMatteContainerId(), AcDb::kForWrite);
        return container->removeMatte(meshId);
    }
};

TEST_F(MatteContainerTest, SortsByNameThenLongerAndWiderFirstAndNumbersEqualSheetsAlike)
{
    const AcDbObjectId narrow = addMesh({L"AB", L"60", 6000, 1200}, {}, false);
    EXPECT_TRUE(appendDirectly(narrow));
    updateMatteNumbers();
    EXPECT_EQ(numbers(), (std::vector<int>{1}));

    const AcDbObjectId wide = addMesh({L"AB", L"60", 6000, 2400}, {}, false);
    EXPECT_TRUE(appendDirectly(wide));
    updateMatteNumbers();
    EXPECT_EQ(listed(), (AcDbObjectIdArray{wide, narrow}));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));

    // An equal sheet goes before the first equal one and takes its number: nothing to renumber.
    const AcDbObjectId sameAsWide = addMesh({L"AB", L"60", 6000, 2400}, {}, false);
    EXPECT_FALSE(appendDirectly(sameAsWide));
    EXPECT_EQ(listed(), (AcDbObjectIdArray{sameAsWide, wide, narrow}));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 1, 2}));

    const AcDbObjectId last = addMesh({L"AQ", L"60", 6000, 2400}, {}, false);
    const AcDbObjectId between = addMesh({L"AB", L"80", 6000, 2400}, {}, false);
    EXPECT_TRUE(appendDirectly(last));
    EXPECT_TRUE(appendDirectly(between));
    updateMatteNumbers();
    EXPECT_EQ(listed(), (AcDbObjectIdArray{sameAsWide, wide, narrow, between, last}));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 1, 2, 3, 4}));
    EXPECT_FALSE(appendDirectly(between)) << "listed once";

    // Of two equal sheets sharing a number one can go without a number going with it.
    EXPECT_FALSE(removeDirectly(wide));
    EXPECT_TRUE(removeDirectly(narrow));
    EXPECT_FALSE(removeDirectly(narrow)) << "not listed";
    updateMatteNumbers();
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MatteContainerTest, SizesCountAsEqualWhenTheyRoundToTheSameTenMillimetres)
{
    struct Case {
        double first;
        double second;
        bool shareNumber;
    };
    for (const Case& c : {Case{5996, 6004, true}, Case{6004, 6006, false}}) {
        newDrawing();
        addMesh({L"AB", L"60", c.first, 2400});
        addMesh({L"AB", L"60", c.second, 2400});
        const std::vector<int> expected = c.shareNumber ? std::vector<int>{1, 1} : std::vector<int>{1, 2};
        EXPECT_EQ(numbers(), expected) << c.first << " " << c.second;
    }
}

TEST_F(MatteContainerTest, AFileBringsBackOnlyItsMeshesSortedByTodaysRules)
{
    const AcDbObjectId longer = addMesh({L"AB", L"60", 6000, 2400});
    const AcDbObjectId shorter = addMesh({L"AB", L"60", 4000, 2400});
    const AcDbObjectId gone = addMesh({L"AB", L"80", 4000, 2400});
    {
        // Changed without the command end that re-sorts: the stored list is out of order.
        AcDbObjectPointer<QZTRMatte> mesh(shorter, AcDb::kForWrite);
        mesh->setLength(6500);
        AcDbObjectPointer<QZTRMatte> erased(gone, AcDb::kForWrite);
        erased->erase();
    }
    const AcDbHandle longerHandle = longer.handle();
    const AcDbHandle shorterHandle = shorter.handle();
    saveAndReopen();
    // Nothing is re-sorted while the drawing is read; the load-drawing message does it.
    EXPECT_EQ(listed().length(), 2) << "the erased mesh is not in the file";
    EXPECT_EQ(listed().first().handle(), longerHandle);
    runDrawingLoadWork(db.get());

    AcDbObjectId reopenedLonger;
    AcDbObjectId reopenedShorter;
    db->getAcDbObjectId(reopenedLonger, false, longerHandle);
    db->getAcDbObjectId(reopenedShorter, false, shorterHandle);
    EXPECT_EQ(listed(), (AcDbObjectIdArray{reopenedShorter, reopenedLonger}));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));
    AcDbObjectPointer<QZTRMatteContainer> container(findMatteContainerId(db.get()), AcDb::kForRead);
    EXPECT_EQ(container->countMatte(), 2u);
}

// A marker draws its sheet's number: the graphics the drawing keeps of it (what a save files) are
// let go where the sheet took another number, and kept where it did not.
TEST_F(MatteContainerTest, RenumberingLetsGoOfTheKeptGraphicsOnlyOfTheMarkersOfRenumberedMeshes)
{
    const AcDbObjectId shorter = addMesh({L"AB", L"60", 4000, 2400});
    const AcDbObjectId longest = addMesh({L"AB", L"60", 8000, 2400});
    AcDbObjectId markId;
    AcDbObjectId longestMarkId;
    auto* mark = new QZTRMatteMark();
    mark->setMeshId(shorter);
    ASSERT_TRUE(appendToModelSpace(markId, mark, true));
    auto* longestMark = new QZTRMatteMark();
    longestMark->setMeshId(longest);
    ASSERT_TRUE(appendToModelSpace(longestMarkId, longestMark, true));
    // What a save captures of them.
    ProxyGraphicsCache& kept = db->core().proxyGraphics();
    for (const AcDbObjectId& id : {markId, longestMarkId}) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        kept.of(id.stub(), entity.object());
    }
    ASSERT_EQ(numberOf(shorter), 2);

    // Goes between: the longest sheet keeps 1, the shorter one becomes 3.
    addMesh({L"AB", L"60", 6000, 2400});

    EXPECT_EQ(numberOf(shorter), 3);
    EXPECT_FALSE(kept.current(markId.stub()));
    EXPECT_TRUE(kept.current(longestMarkId.stub())) << "its number stays";
}

TEST_F(MatteContainerTest, NumberingCreatesNoContainer)
{
    updateMatteNumbers();
    EXPECT_TRUE(findMatteContainerId(db.get()).isNull());
    EXPECT_FALSE(appendMatteToContainer(AcDbObjectId::kNull, true));
    EXPECT_FALSE(findMatteContainerId(db.get()).isNull()) << "a command creates it";
}

// The repair pass puts every sheet the container lost in its place, in one pass over the list: a
// sheet put in takes no copy of the whole list, which would make the pass grow with the square of
// the sheets.
TEST_F(MatteContainerTest, RelistingPutsTheLostSheetsInPlaceInOnePassOverTheList)
{
    constexpr int kSheets = 400;
    constexpr int kStillListed = 10;
    // Sheets of thirteen lengths in no order; the container lost all but the first few.
    for (int i = 0; i < kSheets; ++i)
        addMesh({L"AB", L"60", 4000.0 + 10.0 * ((i * 7) % 13), 2400}, {}, i < kStillListed);
    ASSERT_EQ(listed().length(), kStillListed);

    FailingAllocations::count(kSheets / 2 * sizeof(AcDbObjectId));
    relistMatten();
    FailingAllocations::stop();
    // A few copies of the list are the pass's own, whatever its length.
    EXPECT_LT(FailingAllocations::counted(), kSheets / 10) << "allocations as large as half the list";

    const AcDbObjectIdArray sheets = listed();
    ASSERT_EQ(sheets.length(), kSheets);
    int lengthBefore = 0;
    for (int i = 0; i < kSheets; ++i) {
        AcDbObjectPointer<QZTRMatte> sheet(sheets[i], AcDb::kForRead);
        const bool sameAsBefore = i > 0 && sheet->getLength() == lengthBefore;
        EXPECT_TRUE(i == 0 || sheet->getLength() <= lengthBefore) << "longer first, at " << i;
        EXPECT_EQ(numberOf(sheets[i]), i == 0 ? 1 : numberOf(sheets[i - 1]) + (sameAsBefore ? 0 : 1)) << i;
        lengthBefore = sheet->getLength();
    }
}

// The command-end pass opens the sheets it moves and their neighbours, the sheets it needs to find
// their places, and every sheet once more only when the numbers are redone: twice the sheets, at
// most about twice the opens, and a sheet that keeps its number costs a few more, not the list.
TEST_F(MatteContainerTest, PuttingChangedMeshesBackOpensWhatTheirPlacesNeedNotEveryListedSheet)
{
    CountedMatte::rxInit();
    acrxBuildClassHierarchy();
    // Sheets in pairs of one size, the pairs 10 mm apart: 6.00 m, 6.00 m, 5.99 m, 5.99 m, ...
    const auto drawingOf = [this](int sheets) {
        newDrawing();
        AcDbObjectIdArray ids;
        for (int i = 0; i < sheets; ++i) {
            auto* mesh = new CountedMatte();
            mesh->setNorm(L"OENORM");
            mesh->setGroup(L"AB");
            mesh->setType(L"60");
            mesh->setLength(6000.0 - 10.0 * (i / 2));
            mesh->setWidth(2400);
            mesh->setMaxLength(100000);
            AcDbObjectId id;
            EXPECT_TRUE(appendToModelSpace(id, mesh, true));
            appendMatteToContainer(id, false);
            ids.append(id);
        }
        updateMatteNumbers();
        return ids;
    };
    // The opens of the pass after some sheets, by their index, were given another length.
    using Resized = std::vector<std::pair<int, double>>;
    const auto opensOfPass = [](const AcDbObjectIdArray& meshes, const Resized& resized) {
        // What earlier tests noted without a command end belongs to their drawings.
        clearMatteIds();
        for (const auto& [index, length] : resized) {
            AcDbObjectPointer<QZTRMatte> mesh(meshes[index], AcDb::kForWrite);
            mesh->setLength(length);
            noteChangedMatte(meshes[index]);
        }
        CountedMatte::opens = 0;
        updateMatteContainer();
        return CountedMatte::opens;
    };
    struct Case {
        const char* what;
        Resized (*resized)(int sheets);
        double mostTimesTheOpens;
    };
    const Case cases[] = {
        // Put back before its equal: no number comes or goes, and the numbers are not redone.
        {"a sheet of the shortest pair given its length again",
         [](int sheets) {
             return Resized{{sheets - 1, 6000.0 - 10.0 * ((sheets - 1) / 2)}};
         },
         1.25},
        // Each joins the next pair; the last one makes a size of its own.
        {"one of every pair made 10 mm shorter",
         [](int sheets) {
             Resized resized;
             for (int i = 0; i < sheets; i += 2)
                 resized.emplace_back(i, 5990.0 - 10.0 * (i / 2));
             return resized;
         },
         2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int opensOfFewer = opensOfPass(drawingOf(200), c.resized(200));
        const int opensOfMore = opensOfPass(drawingOf(400), c.resized(400));
        EXPECT_LE(opensOfMore, c.mostTimesTheOpens * opensOfFewer) << opensOfFewer << " opens at 200 sheets";
    }
}

} // namespace
