/*
 * Tests the clipboard commands by copying a line and an entity that refers to it, mostly from one
 * drawing into another. The fixture builds both entities in the first drawing, copyThenSwitch()
 * makes the second one current, and expectPastedAt() checks position, layer and the reference
 * between the pasted pair. The watching entity also records the cloning and transforming done to
 * it, which shows how a command did its work.
 */
#include "EditCommandFixture.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLine.h"
#include "db/resbuf.h"

namespace {

std::wstring layerNameOf(AcDbEntity* entity)
{
    // layer() returns a string the caller owns, so it is copied and then released.
    ACHAR* name = entity->layer();
    std::wstring text = name ? name : L"";
    acutDelString(name);
    return text;
}

} // namespace

// A line on its own layer and a watching entity that points to it, copied to the clipboard from
// the first drawing; pasted into a second one.
class ClipboardCommandTest : public EditCommandFixture {
protected:
    void SetUp() override
    {
        EditCommandFixture::SetUp();
        {
            // The inner block closes the layer table and so ends the write access before
            // setLayer() has to look the new layer up by name.
            AcDbObjectPointer<AcDbLayerTable> layers(working()->layerTableId(), AcDb::kForWrite);
            auto* walls = new AcDbLayerTableRecord();
            walls->setName(L"Walls");
            ASSERT_EQ(layers->add(walls), Acad::eOk);
            walls->close();
        }
        auto* line = new AcDbLine(AcGePoint3d(2, 1, 0), AcGePoint3d(6, 1, 0));
        line->setLayer(L"Walls");
        // The line goes in first because the watching entity needs its id; this also fixes the
        // order in which the checks expect the pasted pair.
        line_ = append(line);
        auto* watched = new EditCommandTestEntity(AcGePoint3d(3, 2, 0), AcGePoint3d(5, 2, 0));
        watched->setPartner(line_);
        watched_ = append(watched);
        second_ = std::make_unique<AcDbDatabase>();
    }
    void TearDown() override
    {
        // The second drawing may still be the working one here, so it is deleted only after the
        // base fixture has finished.
        EditCommandFixture::TearDown();
        second_.reset();
    }
    // What the second drawing's model space holds after the paste, as line and watching entity.
    void expectPastedAt(const AcGeVector3d& offset)
    {
        const AcDbObjectIdArray pasted = modelSpace();
        ASSERT_EQ(pasted.length(), 2);
        EXPECT_EQ(pasted[0].database(), second_.get());
        AcDbObjectPointer<AcDbLine> line(pasted[0], AcDb::kForRead);
        ASSERT_EQ(line.openStatus(), Acad::eOk);
        expectPoint(line->startPoint(), AcGePoint3d(2, 1, 0) + offset);
        EXPECT_EQ(layerNameOf(line.object()), L"Walls");
        AcDbObjectPointer<EditCommandTestEntity> watched(pasted[1], AcDb::kForRead);
        ASSERT_EQ(watched.openStatus(), Acad::eOk);
        expectPoint(watched->start(), AcGePoint3d(3, 2, 0) + offset);
        // The reference must lead to the pasted line, not back to the line in the first drawing.
        EXPECT_EQ(watched->partner(), pasted[0]);
    }
    void copyThenSwitch(std::initializer_list<const wchar_t*> copyScript)
    {
        script(copyScript);
        work(second_.get());
        // Events of the copy are dropped, so a test that reads them afterwards sees only what the
        // paste did.
        EditCommandTestEntity::events().clear();
    }

    AcDbObjectId line_;
    AcDbObjectId watched_;
    std::unique_ptr<AcDbDatabase> second_;
};

TEST_F(ClipboardCommandTest, CopyClipTakesWblockClonesWithTheLowerLeftCornerAsBase)
{
    script({L"COPYCLIP", kEverything, L""});
    ASSERT_NE(HostClipboard::instance().database(), nullptr);
    // The line starts at (2,1) and the other entity at (3,2), so the smallest x and y are 2 and 1.
    expectPoint(HostClipboard::instance().basePoint(), AcGePoint3d(2, 1, 0));
    EXPECT_EQ(HostClipboard::instance().entities().length(), 2);
    const auto& events = EditCommandTestEntity::events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().what, L"wblockClone");
    EXPECT_EQ(events.front().commandNames, L"COPYCLIP");
    // The selection recorded with the event must hold the original entities in the order they were
    // appended.
    EXPECT_EQ(events.front().currentSelection, (AcDbObjectIdArray{line_, watched_}));
    EXPECT_FALSE(isErased(line_));
}

TEST_F(ClipboardCommandTest, PasteClipPlacesTheBasePointAtThePointAndTranslatesIds)
{
    copyThenSwitch({L"COPYCLIP", kEverything, L""});
    script({L"PASTECLIP", L"100,50"});
    // The base (2,1) lands on (100,50), a shift of 98 in x and 49 in y.
    expectPastedAt(AcGeVector3d(98, 49, 0));
    std::vector<std::wstring> seen;
    for (const auto& event : EditCommandTestEntity::events()) {
        seen.push_back(event.what + (event.dragCopy ? L" (drag copy)" : L""));
        EXPECT_EQ(event.commandNames, L"PASTECLIP");
        if (event.what == L"deepClone") {
            EXPECT_EQ(event.cloneContext, AcDb::kDcExplode);
        }
    }
    // The watching entity sees three steps: a drag copy is transformed for the preview, the entity
    // is cloned into the drawing, and the clone is moved to its place.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"transform (drag copy)", L"deepClone", L"transform"}));
}

TEST_F(ClipboardCommandTest, PasteOrigKeepsThePlaceAndCopyBaseKeepsTheGivenBase)
{
    copyThenSwitch({L"COPYBASE", L"0,0", kEverything, L""});
    expectPoint(HostClipboard::instance().basePoint(), AcGePoint3d(0, 0, 0));
    script({L"PASTEORIG"});
    expectPastedAt(AcGeVector3d(0, 0, 0));
    script({L"PASTECLIP", L"10,0"});
    // Two entities from PASTEORIG and two more from PASTECLIP: the first paste does not use up the
    // clipboard.
    EXPECT_EQ(modelSpace().length(), 4);
}

TEST_F(ClipboardCommandTest, PasteBlockMakesAnAnonymousBlockAndOneReferenceToIt)
{
    copyThenSwitch({L"COPYCLIP", kEverything, L""});
    script({L"PASTEBLOCK", L"20,20"});
    const AcDbObjectIdArray references = modelSpace();
    ASSERT_EQ(references.length(), 1);
    AcDbObjectPointer<AcDbBlockReference> reference(references[0], AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    expectPoint(reference->position(), AcGePoint3d(20, 20, 0));
    AcDbObjectPointer<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    EXPECT_TRUE(block->isAnonymous());
    // The block's origin is the clipboard's base point, so a reference at (20,20) shows the line's
    // start exactly there.
    expectPoint(block->origin(), AcGePoint3d(2, 1, 0));
    EXPECT_EQ(entitiesOfBlock(reference->blockTableRecord()).length(), 2);
}

TEST_F(ClipboardCommandTest, PastingAnEmptyClipboardSaysSo)
{
    script({L"PASTECLIP"});
    EXPECT_NE(transcript().find(L"The clipboard is empty."), std::wstring::npos);
    // No copy was made and the drawing was not switched, so the two entities of the setup are all
    // there is.
    EXPECT_EQ(modelSpace().length(), 2);
}
