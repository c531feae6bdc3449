#include "ServiceFixture.h"

#include "QZTRVisible.h"
#include "db/AcDbObjectPointer.h"

#include <fstream>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

using EditorStateTest = ServiceFixture;

} // namespace

TEST_F(EditorStateTest, TextsUpsideDownAreThoseInTheLeftHalfPlane)
{
    const std::tuple<AcGeVector3d, double, bool> sides[] = {
        {{0, 1, 0}, 2 * kPi, false}, {{0, -1, 0}, 2 * kPi, true}, {{-1, 0, 0}, 2 * kPi, true},
        {{1, 0, 0}, kPi / 2, true},  {{1, 0, 0}, 2 * kPi, false}, {{-1, -1, 0}, 2 * kPi, true},
    };
    for (const auto& [vector, reference, upsideDown] : sides)
        EXPECT_EQ(service->getVectorSide(vector, reference), upsideDown) << vector.x << "," << vector.y;
    EXPECT_TRUE(service->mustBeRotated(-kPi / 2));
    EXPECT_FALSE(service->mustBeRotated(5 * kPi / 2));
    EXPECT_FALSE(service->mustBeRotated(kPi / 2));
    EXPECT_TRUE(service->mustBeRotated(kPi));
}

TEST_F(EditorStateTest, UndoRecordingComesBackAtTheOutermostEnable)
{
    // Inside a command, where the drawing records for undo.
    db->beginUndoGroup();
    ASSERT_TRUE(db->undoRecording());
    service->disableUndoRecord();
    service->disableUndoRecord();
    service->enableUndoRecord();
    EXPECT_FALSE(db->undoRecording());
    service->enableUndoRecord();
    EXPECT_TRUE(db->undoRecording());
    service->enableUndoRecord();
    EXPECT_TRUE(db->undoRecording());
    service->disableUndoRecord();
    service->resetUndoRecord();
    EXPECT_TRUE(db->undoRecording());
    service->disableUndoRecord();
    service->enableUndoRecord();
    EXPECT_TRUE(db->undoRecording());
    db->endUndoGroup();
}

TEST_F(EditorStateTest, IdListsHoldEachIdOnceInOrder)
{
    const AcDbObjectId a = db->layerZero();
    const AcDbObjectId b = db->textstyle();
    service->appendDrawSpaceId(a);
    service->appendDrawSpaceId(b);
    service->appendDrawSpaceId(a);
    service->removeDrawSpaceId(db->continuousLinetype());
    EXPECT_EQ(service->getDrawSpaceIds(), (AcDbObjectIdArray{a, b}));
    service->removeDrawSpaceId(a);
    EXPECT_EQ(service->getDrawSpaceIds(), AcDbObjectIdArray{b});
    service->addErasedId(b);
    service->addErasedId(b);
    EXPECT_EQ(service->getErasedIds().length(), 1);
    service->addDimensionId(a);
    EXPECT_TRUE(service->hasDimensionId(a));
    service->resetDimensionIds();
    EXPECT_FALSE(service->hasDimensionId(a));
}

TEST_F(EditorStateTest, TheVisibilityStateIsMadeOnceAndRemovedWithItsEntry)
{
    EXPECT_TRUE(service->getVisible().isNull());
    const AcDbObjectId visible = service->createVisible();
    ASSERT_FALSE(visible.isNull());
    EXPECT_EQ(service->createVisible(), visible);
    EXPECT_EQ(service->getVisible(), visible);
    {
        AcDbObjectPointer<QZTRVisible> state(visible, AcDb::kForWrite);
        state->setPosHeraus(db->layerZero());
    }
    EXPECT_EQ(service->getVisibleHeraus(), db->layerZero());
    service->deleteVisible();
    EXPECT_TRUE(service->getVisible().isNull());
    EXPECT_TRUE(visible.isErased());
    EXPECT_TRUE(service->getVisibleHeraus().isNull());
    EXPECT_TRUE(service->getPosHerausContainerId().isNull());
    EXPECT_TRUE(service->activeDrawSpaceId().isNull());
}

TEST_F(EditorStateTest, OrthoModeIsGivenBackOnlyForTheModesThatChangedIt)
{
    service->setOrthoMode(true);
    service->saveOrthoMode(0);
    EXPECT_FALSE(service->getOrthoMode());
    service->restoreOrthoMode();
    EXPECT_TRUE(service->getOrthoMode());
    service->saveOrthoMode(2);
    EXPECT_TRUE(service->getOrthoMode());
    service->setOrthoMode(false);
    service->restoreOrthoMode();
    EXPECT_FALSE(service->getOrthoMode());
    service->setSnapAngle(0.25);
    EXPECT_DOUBLE_EQ(service->getSnapAngle(), 0.25);
    service->setSnapAngle(0.0);
}

TEST_F(EditorStateTest, MenuFilesAreSwitchedByRenamingAndExistingOnesStay)
{
    std::filesystem::create_directories(folder.file("Menu"));
    for (const char* file :
         {"Menu/QZTR_Kobar_2012.sav", "Menu/QZTR_Kobar_2012_DblClk.sav", "Menu/QZTR_Kobar_2012_DblClk.mnl"})
        std::ofstream(folder.file(file)) << file;
    service->activateMnlFile();
    EXPECT_TRUE(std::filesystem::exists(folder.file("Menu/QZTR_Kobar_2012.mnl")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("Menu/QZTR_Kobar_2012.sav")));
    // The double-click part was active already: both files stay as they are.
    EXPECT_TRUE(std::filesystem::exists(folder.file("Menu/QZTR_Kobar_2012_DblClk.sav")));
    service->deactivateMnlFile();
    EXPECT_TRUE(std::filesystem::exists(folder.file("Menu/QZTR_Kobar_2012.sav")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("Menu/QZTR_Kobar_2012_DblClk.mnl")));
}
