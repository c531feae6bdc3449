/*
 * Runs MATCHPROP through the fixture's script helper and checks what the destinations took over.
 * SetUp draws a red line on its own layer as the source, with a linetype scale and line weight to
 * copy too; each test then draws its destinations and picks the source first. Two tests attach a
 * ColourOnlyMatch to the test entity's class, so the command hands the copying to it. The flags
 * and selections it stored during the script are checked afterwards.
 */
#include "EditCommandFixture.h"

#include "db/AcDbCircle.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLine.h"
#include "ed/acedSelection.h"
#include "ed/commands/AcDbMatchProperties.h"
#include "rx/AcRxClass.h"

#include <vector>

namespace {

// A class's own extension: copies the colour only, and says which flags it was given and what the
// command's selection was at each destination.
class ColourOnlyMatch : public AcDbMatchProperties {
public:
    void copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const override
    {
        givenFlags = flags;
        AcDbObjectIdArray selection;
        // Asked from inside the copy, since the selection has to be seen as it stands at this
        // destination and not after the command.
        acedGetCurrentSelectionSet(selection);
        selections.push_back(selection);
        if (flags & kColorFlag)
            target->setColorIndex(source->colorIndex());
    }
    // Mutable because copyProperties is const. The flags keep the last call only, while selections
    // grows by one entry per call.
    mutable unsigned int givenFlags = 0;
    mutable std::vector<AcDbObjectIdArray> selections;
};

} // namespace

class EditCommandMatchPropTest : public EditCommandFixture {
protected:
    void SetUp() override
    {
        EditCommandFixture::SetUp();
        AcDbObjectPointer<AcDbLayerTable> layers(working()->layerTableId(), AcDb::kForWrite);
        auto* walls = new AcDbLayerTableRecord();
        walls->setName(L"Walls");
        // The add fills wallsId_, which the source line and the checks use, so it has to succeed
        // before anything else is drawn.
        ASSERT_EQ(layers->add(wallsId_, walls), Acad::eOk);
        walls->close();
        layers.close();
        auto* source = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
        source->setLayer(wallsId_);
        source->setColorIndex(1);
        source->setLinetypeScale(2.0);
        source->setLineWeight(AcDb::kLnWt050);
        source_ = append(source);
    }

    AcDbObjectId wallsId_;
    AcDbObjectId source_;
};

TEST_F(EditCommandMatchPropTest, CopiesTheGeneralPropertiesToEachDestination)
{
    const AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 2.0));
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(5, 10, 0)));
    // "pick 2,0" hits the source, which runs from 0,0 to 5,0; "pick 22,0" hits the circle's edge,
    // as 20 + 2 = 22. The temporary string behind c_str() lives until the script call is over.
    script({L"MATCHPROP", L"pick 2,0", L"pick 22,0", (L"handle " + handleOf(line)).c_str(), L""});
    for (const AcDbObjectId& id : {circle, line}) {
        AcDbEntityPointer target(id, AcDb::kForRead);
        EXPECT_EQ(target->layerId(), wallsId_);
        EXPECT_EQ(target->colorIndex(), 1);
        EXPECT_DOUBLE_EQ(target->linetypeScale(), 2.0);
        EXPECT_EQ(target->lineWeight(), AcDb::kLnWt050);
    }
}

TEST_F(EditCommandMatchPropTest, AClassWithItsOwnExtensionDecidesWhatItTakes)
{
    ColourOnlyMatch extension;
    EditCommandTestEntity::desc()->addX(AcDbMatchProperties::desc(), &extension);
    const AcDbObjectId watched = append(new EditCommandTestEntity(AcGePoint3d(0, 5, 0), AcGePoint3d(5, 5, 0)));
    script({L"MATCHPROP", L"pick 2,0", L"pick 2,5", L""});
    // The extension is a local while the class description outlives the test, so it must be
    // detached before the test returns.
    EditCommandTestEntity::desc()->delX(AcDbMatchProperties::desc());

    AcDbEntityPointer target(watched, AcDb::kForRead);
    EXPECT_EQ(target->colorIndex(), 1);
    EXPECT_NE(target->layerId(), wallsId_);
    // The command passes flags the extension ignores, even the text flag for an entity that is no
    // text: choosing among them is left to the extension.
    EXPECT_TRUE(extension.givenFlags & AcDbMatchProperties::kLayerFlag);
    EXPECT_TRUE(extension.givenFlags & AcDbMatchProperties::kTextFlag);
}

// Each destination is matched with the destinations taken so far as the command's selection,
// itself the last: what it does alongside may ask which others the command changes.
TEST_F(EditCommandMatchPropTest, EachDestinationSeesTheDestinationsTakenSoFarAsTheSelection)
{
    ColourOnlyMatch extension;
    EditCommandTestEntity::desc()->addX(AcDbMatchProperties::desc(), &extension);
    AcDbObjectIdArray targets;
    for (const double y : {5.0, 10.0, 15.0})
        targets.append(append(new EditCommandTestEntity(AcGePoint3d(0, y, 0), AcGePoint3d(5, y, 0))));
    // The first two in one window, the first again and the third after it.
    script({L"MATCHPROP", L"pick 2,0", L"crossing -1,4 6,11", L"pick 2,5", L"pick 2,15", L""});
    EditCommandTestEntity::desc()->delX(AcDbMatchProperties::desc());

    // Picking the first entity again adds no call, so three are expected and not four. The assert
    // also guards the indexing below.
    ASSERT_EQ(extension.selections.size(), 3u);
    EXPECT_EQ(extension.selections[0], (AcDbObjectIdArray{targets[0]}));
    EXPECT_EQ(extension.selections[1], (AcDbObjectIdArray{targets[0], targets[1]}));
    EXPECT_EQ(extension.selections[2], targets);
}
