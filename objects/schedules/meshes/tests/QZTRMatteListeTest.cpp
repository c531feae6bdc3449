// The mesh list's sums and how it stays readable when it is turned or mirrored.
#include "MeshFixture.h"

#include "MatteContainer.h"
#include "QZTRMatteListe.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "db/DatabaseCore.h"
#include "db/ProxyGraphics.h"
#include "ed/SystemVariables.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"

#include <memory>
#include <vector>

namespace {

class QZTRMatteListeTest : public MeshFixture {};

TEST_F(QZTRMatteListeTest, SumsAddTheUnroundedRowsAndTheListCanBeDraggedBeforeItIsDrawn)
{
    addMesh({L"AB", L"60", 6000, 2400, 2, 3.02});
    const QZTRMatteListe list;
    const MatteListeContent content = list.content();
    ASSERT_EQ(content.groups.size(), 1u);
    const MatteListeRow& row = content.groups[0].rows.at(0);
    EXPECT_NEAR(row.area, 28.8, 1e-12);
    EXPECT_NEAR(row.weight, 86.976, 1e-12);
    EXPECT_NEAR(content.groups[0].weight, 86.976, 1e-12);
    EXPECT_NEAR(content.totalWeight, 86.976, 1e-12);
    // Not drawn yet, the list in the making still knows its corners: 21 + 5.5 × (1 + 1) + 7.
    const AcGePoint3dArray corners = list.cornerPoints();
    ASSERT_EQ(corners.length(), 4);
    EXPECT_TRUE(corners[3].isEqualTo(AcGePoint3d(117, -39, 0)));
}

// A sheet that comes marks every mesh list of the drawing: its update flag toggles, and the graphics
// the drawing kept of it are drawn again when next needed.
TEST_F(QZTRMatteListeTest, ASheetThatComesTogglesEveryListsUpdateFlag)
{
    AcDbObjectId lists[2];
    for (AcDbObjectId& listId : lists)
        ASSERT_TRUE(appendToModelSpace(listId, new QZTRMatteListe(), true));
    ProxyGraphicsCache& kept = db->core().proxyGraphics();
    for (const AcDbObjectId& listId : lists) {
        AcDbEntityPointer list(listId, AcDb::kForRead);
        kept.of(listId.stub(), list.object());
    }
    const auto flags = [&] {
        std::vector<int> each;
        for (const AcDbObjectId& listId : lists) {
            AcDbObjectPointer<QZTRMatteListe> list(listId, AcDb::kForRead);
            each.push_back(list->updateFlag());
        }
        return each;
    };
    ASSERT_EQ(flags(), (std::vector<int>{0, 0}));

    addMesh({L"AB", L"60", 6000, 2400});
    EXPECT_EQ(flags(), (std::vector<int>{1, 1}));
    for (const AcDbObjectId& listId : lists)
        EXPECT_FALSE(kept.current(listId.stub()));
    updateMatteListe();
    EXPECT_EQ(flags(), (std::vector<int>{0, 0}));
}

TEST_F(QZTRMatteListeTest, TurnedOrMirroredTheTableStaysReadableInPlace)
{
    addMesh({L"AB", L"60", 6000, 2400});
    auto* list = new QZTRMatteListe();
    AcDbObjectId listId;
    ASSERT_TRUE(appendToModelSpace(listId, list, true));
    const double height = 39.0;

    AcDbObjectPointer<QZTRMatteListe> open(listId, AcDb::kForWrite);
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePlane(AcGePoint3d(200, 0, 0), AcGeVector3d::kXAxis));
    ASSERT_EQ(open->transformBy(mirror), Acad::eOk);
    // Mirrored about a vertical axis the table reads from left to right with its top on top.
    EXPECT_TRUE(open->baseVec().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(open->basePoint().isEqualTo(AcGePoint3d(400 - 117, 0, 0)));

    // ROTATE by half a turn leaves it upright where it was.
    SystemVariables::instance().setValue(L"CMDNAMES", std::wstring(L"ROTATE"));
    AcGeMatrix3d turn;
    turn.setToRotation(kKobarPi, AcGeVector3d::kZAxis, AcGePoint3d(400 - 117 + 58.5, -height / 2.0, 0));
    ASSERT_EQ(open->transformBy(turn), Acad::eOk);
    SystemVariables::instance().setValue(L"CMDNAMES", std::wstring());
    EXPECT_TRUE(open->baseVec().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(open->basePoint().isEqualTo(AcGePoint3d(400 - 117, 0, 0)));
}

} // namespace
