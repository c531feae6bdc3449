// Host commands and services the modules name: the plot commands the host lacks, BLOCKERASE, REGEN and
// REGENALL, nested picks and keywords typed while selecting.
#include "EditCommandFixture.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbLine.h"
#include "ed/Display.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"

#include <cmath>

namespace {

class HostServicesTest : public EditCommandFixture {};

// The host plots with PLOT and -PLOT (the plot area's); plot commands it does not have are
// unknown, as any other.
TEST_F(HostServicesTest, PlotCommandsTheHostDoesNotHaveAreUnknown)
{
    RecordingEditorReactor reactor;
    for (const wchar_t* command : {L"PRINT", L"QPRINT", L"PUBLISH", L"BATCHPLOTLAYOUT", L"EXPORTPDF"}) {
        reactor.events.clear();
        script({command});
        EXPECT_EQ(reactor.events, (std::vector<std::wstring>{std::wstring(L"unknown ") + command}));
    }
}

TEST_F(HostServicesTest, BlockEraseErasesWhatDoesNotRefuseItByName)
{
    auto* refusing = new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    refusing->refuseErase(true);
    const AcDbObjectId kept = append(refusing);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(2, 5, 0)));
    script({L"BLOCKERASE", kEverything, L""});
    EXPECT_TRUE(line.isErased());
    EXPECT_FALSE(kept.isErased());
    ASSERT_FALSE(EditCommandTestEntity::events().empty());
    EXPECT_EQ(EditCommandTestEntity::events().back().commandNames, L"BLOCKERASE");
}

// In a layout REGEN regenerates the layout alone; REGENALL also the model space its viewports show.
TEST_F(HostServicesTest, RegenInALayoutLeavesTheModelToRegenAll)
{
    const struct {
        bool layout;
        const wchar_t* command;
        std::wstring said;
    } cases[] = {
        {false, L"REGEN", L"Regenerating model.\n"},
        {false, L"REGENALL", L"Regenerating model.\n"},
        {true, L"REGEN", L"Regenerating layout.\n"},
        {true, L"REGENALL", L"Regenerating layout.\nRegenerating model - caching viewports.\n"},
    };
    for (const auto& regen : cases) {
        SCOPED_TRACE(std::wstring(regen.command) + (regen.layout ? L" in a layout" : L" in the model"));
        ASSERT_EQ(working()->setTilemode(!regen.layout), Acad::eOk);
        Transcript::instance().clear();
        const int regens = Display::instance().regenCount();
        script({regen.command});
        EXPECT_EQ(transcript(), regen.said);
        EXPECT_EQ(Display::instance().regenCount(), regens + 1);
    }
}

// A line in a block placed at (100, 100) turned a quarter: the pick on it gives the line, the
// block's transform and the reference that holds it.
TEST_F(HostServicesTest, NestedPickReachesIntoABlockReference)
{
    AcDbObjectId blockId;
    AcDbObjectId lineId;
    {
        AcDbObjectPointer<AcDbBlockTable> table(working()->blockTableId(), AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"MARK");
        ASSERT_EQ(table->add(blockId, block), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        ASSERT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
        line->close();
        block->close();
    }
    auto* reference = new AcDbBlockReference(AcGePoint3d(100, 100, 0), blockId);
    reference->setRotation(std::acos(0.0));
    const AcDbObjectId referenceId = append(reference);

    answers({L"pick 100,105"});
    ads_name entity;
    ads_point point;
    ads_point xform[4];
    resbuf* references = nullptr;
    ASSERT_EQ(acedNEntSel(nullptr, entity, point, xform, &references), RTNORM);
    AcDbObjectId picked;
    acdbGetObjectId(picked, entity);
    EXPECT_EQ(picked, lineId);
    EXPECT_NEAR(xform[0][1], 1.0, 1e-12) << "the block's X axis points up";
    EXPECT_NEAR(xform[3][0], 100.0, 1e-12);
    EXPECT_NEAR(xform[3][1], 100.0, 1e-12);
    ASSERT_NE(references, nullptr);
    AcDbObjectId holder;
    acdbGetObjectId(holder, references->resval.rlname);
    EXPECT_EQ(holder, referenceId);
    EXPECT_EQ(references->rbnext, nullptr);
    acutRelRb(references);

    const AcDbObjectId plain = append(new AcDbLine(AcGePoint3d(0, -50, 0), AcGePoint3d(10, -50, 0)));
    answers({L"pick 5,-50"});
    ASSERT_EQ(acedNEntSel(nullptr, entity, point, xform, &references), RTNORM);
    acdbGetObjectId(picked, entity);
    EXPECT_EQ(picked, plain);
    EXPECT_EQ(references, nullptr);
    EXPECT_EQ(xform[0][0], 1.0);
}

AcDbObjectId answeredByCallback;
std::wstring keywordHeard;

resbuf* addAnswered(const ACHAR* keyword)
{
    keywordHeard = keyword;
    resbuf* added = acutNewRb(RTENAME);
    acdbGetAdsName(added->resval.rlname, answeredByCallback);
    return added;
}

TEST_F(HostServicesTest, AKeywordTypedWhileSelectingGoesToTheCallbackAndTheSelectionGoesOn)
{
    const AcDbObjectId picked = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    answeredByCallback = append(new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(10, 50, 0)));
    SelectionKeywordCallback before = nullptr;
    ASSERT_EQ(acedSSGetKwordCallbackPtr(&before), RTNORM);
    acedSSSetKwordCallbackPtr(addAnswered);

    answers({L"Fuzz", L"pick 5,0", L""});
    acedInitGet(0, L"Fuzz");
    ads_name set;
    ASSERT_EQ(acedSSGet(L":K", nullptr, nullptr, nullptr, set), RTNORM);
    acedSSSetKwordCallbackPtr(before);
    EXPECT_EQ(keywordHeard, L"Fuzz");
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    EXPECT_EQ(length, 2);
    ads_name first;
    acedSSName(set, 0, first);
    AcDbObjectId firstId;
    acdbGetObjectId(firstId, first);
    EXPECT_EQ(firstId, answeredByCallback);
    acedSSFree(set);
    EXPECT_FALSE(picked.isNull());
}

} // namespace
