/*
 * Checks the named layer states of a drawing, from saving and restoring to renaming, deleting,
 * undo and filing. The usual path is to set the flags of layers, save them under a name with a
 * mask, change the flags and restore, then compare each layer as two letters. One test looks
 * beneath the manager at the xrecord that holds a state, since its layout is part of what is kept
 * in the drawing. The fixture gives each test a new database with two layers besides layer zero.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbLayerStateManager.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

#include <utility>
#include <vector>

namespace {

using Manager = AcDbLayerStateManager;
// The mask decides which flags a state gives back; these two together make the 3 that the stored
// record is expected to begin with.
constexpr Adesk::UInt32 kOnAndFrozen = Manager::kOn | Manager::kFrozen;

void setLayer(AcDbObjectId id, bool off, bool frozen)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    // A failed assertion returns from this helper only; the test that called it runs on with the
    // layer unchanged.
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    layer->setIsOff(off);
    layer->setIsFrozen(frozen);
}

// "off frozen" as two letters: "-F" on and frozen, "O-" off and thawed.
std::string shown(AcDbObjectId id)
{
    // Erased layers are not opened this way, and the "?" they give matches none of the expected
    // pairs of letters.
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (layer.openStatus() != Acad::eOk)
        return "?";
    return std::string(layer->isOff() ? "O" : "-") + (layer->isFrozen() ? "F" : "-");
}

// The state's items after its mask: each layer's id with its flags.
std::vector<std::pair<AcDbObjectId, Adesk::Int32>> stateItems(AcDbDatabase& db, const ACHAR* name, Adesk::Int32& mask)
{
    // The state must have been saved already: before the first save there is no dictionary and
    // this id is null.
    AcDbObjectId states = db.getLayerStateManager()->layerStatesDictionaryId();
    AcDbObjectPointer<AcDbDictionary> dictionary(states, AcDb::kForRead);
    AcDbObjectId stateId;
    EXPECT_EQ(dictionary->getAt(name, stateId), Acad::eOk);
    AcDbObjectPointer<AcDbXrecord> state(stateId, AcDb::kForRead);
    resbuf* chain = nullptr;
    // The chain is a copy that the caller owns, released below once the ids and flags have been
    // taken out by value.
    state->rbChain(&chain);
    std::vector<std::pair<AcDbObjectId, Adesk::Int32>> items;
    EXPECT_EQ(chain->restype, 91);
    mask = chain->resval.rlong;
    // Steps over two items at a time, a layer's id and then its flags; three layers give seven
    // items with the mask, so three rounds. A last item without a partner ends the loop unread.
    for (const resbuf* item = chain->rbnext; item != nullptr && item->rbnext != nullptr; item = item->rbnext->rbnext) {
        EXPECT_EQ(item->restype, 330);
        EXPECT_EQ(item->rbnext->restype, 90);
        AcDbObjectId id;
        // The chain holds the id as an ads_name, which has to be turned into an object id before
        // it can be compared.
        acdbGetObjectId(id, item->resval.rlname);
        items.emplace_back(id, item->rbnext->resval.rlong);
    }
    acutRelRb(chain);
    return items;
}

class LayerStateTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the database has to stay ahead of
    // the manager reference and the layers taken from it.
    AcDbDatabase db;
    Manager& states = *db.getLayerStateManager();
    AcDbObjectId a = addLayer(db, L"A");
    AcDbObjectId b = addLayer(db, L"B");
};

TEST_F(LayerStateTest, ANewDrawingHasNoStatesAndAskingMakesNoDictionary)
{
    EXPECT_EQ(states.getDatabase(), &db);
    EXPECT_EQ(db.getLayerStateManager(), &states);
    // Asking for a state and restoring an unknown one both come before the last check, which shows
    // that neither gave the layer table an extension dictionary.
    EXPECT_FALSE(states.hasLayerState(L"Plan"));
    EXPECT_TRUE(states.layerStatesDictionaryId().isNull());
    EXPECT_EQ(states.restoreLayerState(L"Plan"), Acad::eKeyNotFound);
    AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForRead);
    EXPECT_TRUE(table->extensionDictionary().isNull());
}

TEST_F(LayerStateTest, KeepsEachLayerAsItsIdFollowedByItsFlags)
{
    // Each layer gets just one of the two flags, so the items of a and b show which bits stand for
    // which.
    setLayer(a, true, false);
    setLayer(b, false, true);
    ASSERT_EQ(states.saveLayerState(L"Plan", kOnAndFrozen), Acad::eOk);
    EXPECT_TRUE(states.hasLayerState(L"PLAN")) << "names compare without case";

    Adesk::Int32 mask = 0;
    const auto items = stateItems(db, L"Plan", mask);
    EXPECT_EQ(mask, 3);
    ASSERT_EQ(items.size(), 3u);
    // Layer zero is kept too and comes first; being on and thawed, it has no flag set.
    EXPECT_EQ(items[0], std::make_pair(db.layerZero(), 0));
    EXPECT_EQ(items[1].first, a);
    EXPECT_EQ(items[2].first, b);
    // Frozen is one of the bits 0xFFF2, off is none of them.
    EXPECT_EQ(items[1].second & 0xFFF2, 0);
    // Together with the check above this puts off in a bit outside 0xFFF2, so a reader that tests
    // only those bits does not take an off layer for a frozen one.
    EXPECT_NE(items[1].second, 0);
    EXPECT_NE(items[2].second & 0xFFF2, 0);
}

TEST_F(LayerStateTest, RestoreGivesBackWhatTheMaskKept)
{
    setLayer(a, true, false);
    setLayer(b, false, true);
    ASSERT_EQ(states.saveLayerState(L"Both", kOnAndFrozen), Acad::eOk);
    ASSERT_EQ(states.saveLayerState(L"OnOnly", Manager::kOn), Acad::eOk);
    // Both layers are turned to the opposite of what was saved: a from "O-" to "-F", b from "-F"
    // to "O-".
    setLayer(a, false, true);
    setLayer(b, true, false);

    // Only the on flag is written back: a goes from "-F" to "OF", and b from "O-" to "--".
    ASSERT_EQ(states.restoreLayerState(L"OnOnly"), Acad::eOk);
    EXPECT_EQ(shown(a), "OF") << "frozen was not kept, so it stays";
    EXPECT_EQ(shown(b), "--");
    ASSERT_EQ(states.restoreLayerState(L"Both"), Acad::eOk);
    EXPECT_EQ(shown(a), "O-");
    EXPECT_EQ(shown(b), "-F");
}

TEST_F(LayerStateTest, RestoreLeavesTheCurrentLayerThawedAndSkipsErasedAndNewLayers)
{
    setLayer(a, false, true);
    setLayer(b, false, true);
    ASSERT_EQ(states.saveLayerState(L"Frozen", kOnAndFrozen), Acad::eOk);
    setLayer(a, false, false);
    setLayer(b, false, false);
    // The state holds a as frozen, but a is now the current layer, and the restore is expected to
    // leave it thawed.
    ASSERT_EQ(db.setClayer(a), Acad::eOk);
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(b, AcDb::kForWrite);
        ASSERT_EQ(layer->erase(), Acad::eOk);
    }
    const AcDbObjectId later = addLayer(db, L"Later");
    setLayer(later, true, false);

    // The erased layer in the state is no failure: the restore still answers eOk.
    ASSERT_EQ(states.restoreLayerState(L"Frozen"), Acad::eOk);
    EXPECT_EQ(shown(a), "--");
    EXPECT_EQ(shown(later), "O-");
    // Opened with the erased flag, since a plain open would refuse it; the frozen flag kept for b
    // must not have been written to it.
    AcDbObjectPointer<AcDbLayerTableRecord> erased(b, AcDb::kForRead, true);
    EXPECT_FALSE(erased->isFrozen());
}

TEST_F(LayerStateTest, SaveRenameAndDeleteAnswerWhatStandsInTheWay)
{
    EXPECT_EQ(states.saveLayerState(L"", kOnAndFrozen), Acad::eInvalidInput);
    EXPECT_EQ(states.saveLayerState(L"Nothing", Manager::kNone), Acad::eInvalidInput);
    ASSERT_EQ(states.saveLayerState(L"First", kOnAndFrozen), Acad::eOk);
    ASSERT_EQ(states.saveLayerState(L"Second", kOnAndFrozen), Acad::eOk);
    // Differs from "First" only in case, and still counts as the same name.
    EXPECT_EQ(states.saveLayerState(L"first", kOnAndFrozen), Acad::eDuplicateKey);

    EXPECT_EQ(states.renameLayerState(L"Missing", L"Third"), Acad::eKeyNotFound);
    // A rename does not replace a state that already has the new name; both stay as they were, so
    // the rename to "Third" below can still succeed.
    EXPECT_EQ(states.renameLayerState(L"First", L"Second"), Acad::eDuplicateKey);
    EXPECT_EQ(states.renameLayerState(L"First", L""), Acad::eInvalidInput);
    ASSERT_EQ(states.renameLayerState(L"First", L"Third"), Acad::eOk);
    EXPECT_FALSE(states.hasLayerState(L"First"));
    EXPECT_TRUE(states.hasLayerState(L"Third"));

    EXPECT_EQ(states.deleteLayerState(L"First"), Acad::eKeyNotFound);
    ASSERT_EQ(states.deleteLayerState(L"Third"), Acad::eOk);
    EXPECT_FALSE(states.hasLayerState(L"Third"));
    // The name of a deleted state is free again, also as a rename's target.
    ASSERT_EQ(states.renameLayerState(L"Second", L"Third"), Acad::eOk);
    // The rename just before moved "Second" away, so saving under that name is no duplicate.
    ASSERT_EQ(states.saveLayerState(L"Second", kOnAndFrozen), Acad::eOk);
}

TEST_F(LayerStateTest, UndoTakesBackSavesRenamesDeletesAndRestores)
{
    // Saved outside the undo group while a is on and thawed, so the undo below must leave this
    // state in place; a is then turned off and frozen.
    ASSERT_EQ(states.saveLayerState(L"Kept", kOnAndFrozen), Acad::eOk);
    setLayer(a, true, true);

    db.beginUndoGroup();
    ASSERT_EQ(states.renameLayerState(L"Kept", L"Renamed"), Acad::eOk);
    ASSERT_EQ(states.saveLayerState(L"New", kOnAndFrozen), Acad::eOk);
    // Brings back the flags saved as "Kept", turning a from "OF" to "--", which is what the check
    // after the group sees.
    ASSERT_EQ(states.restoreLayerState(L"Renamed"), Acad::eOk);
    ASSERT_EQ(states.deleteLayerState(L"Renamed"), Acad::eOk);
    db.endUndoGroup();
    EXPECT_EQ(shown(a), "--");

    // One undo takes back all four steps at once: the old name returns, "New" is gone and a is
    // "OF" again, as it was when the group began.
    ASSERT_EQ(db.undoLastGroup(), Acad::eOk);
    EXPECT_TRUE(states.hasLayerState(L"Kept"));
    EXPECT_FALSE(states.hasLayerState(L"Renamed"));
    EXPECT_FALSE(states.hasLayerState(L"New"));
    EXPECT_EQ(shown(a), "OF");
}

TEST_F(LayerStateTest, StatesAreKeptInTheDrawingFile)
{
    DrawingRoundTrip files;
    setLayer(b, true, true);
    ASSERT_EQ(states.saveLayerState(L"Plan", kOnAndFrozen), Acad::eOk);

    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    Manager& reopenedStates = *reopened->getLayerStateManager();
    ASSERT_TRUE(reopenedStates.hasLayerState(L"Plan"));
    // The layer is looked up by name, because the ids of the first database mean nothing in the
    // reopened one.
    const AcDbObjectId reopenedB = recordIdIn(reopened->layerTableId(), L"B");
    // The file already brought b back off and frozen; clearing both flags first means that only
    // the restored state can set them again.
    setLayer(reopenedB, false, false);
    ASSERT_EQ(reopenedStates.restoreLayerState(L"Plan"), Acad::eOk);
    EXPECT_EQ(shown(reopenedB), "OF");
}

} // namespace
