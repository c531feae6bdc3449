/*
 * Finds, switches, creates, deletes and renames the layouts of a drawing. A public call settles on
 * a database first, then reaches layouts either by key through the layout dictionary or through
 * layoutsOf, which gives a snapshot sorted by tab. Which layout is current is not stored here: it
 * follows from the database's tilemode together with the active paper space kept by LayoutBlocks,
 * so a switch has to set both in the right order. Each layout is paired with a block table record,
 * and comparing that block with model space is how the code tells Model from a paper layout.
 */
#include "db/AcDbLayoutManager.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayout.h"
#include "db/AcDbObjectPointer.h"
#include "db/LayoutBlocks.h"
#include "db/SymbolName.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <vector>

namespace {

// Falls back to the working database when none is given. The result can still be null when there
// is no working database either, so callers test it before use. The cast lets the const queries
// share this helper with the methods that modify the drawing.
AcDbDatabase* resolved(const AcDbDatabase* db)
{
    return const_cast<AcDbDatabase*>(db != nullptr ? db : acdbHostApplicationServices()->workingDatabase());
}

// A copy of what the manager needs from one layout, so that no layout has to stay open while the
// list is searched or layouts are erased.
struct LayoutEntry {
    AcDbObjectId id;
    std::wstring name;
    int tabOrder = 0;
    AcDbObjectId blockId;
};

// The live layouts of the drawing in tab order.
std::vector<LayoutEntry> layoutsOf(const AcDbDatabase* db)
{
    std::vector<LayoutEntry> entries;
    AcDbObjectPointer<AcDbDictionary> dictionary(db->layoutDictionaryId(), AcDb::kForRead);
    // An unreadable dictionary gives an empty list, which callers see as a drawing without
    // layouts.
    if (dictionary.openStatus() != Acad::eOk)
        return entries;
    AcDbDictionaryIterator* iterator = dictionary->newIterator();
    for (; !iterator->done(); iterator->next()) {
        AcDbObjectPointer<AcDbLayout> layout(iterator->objectId(), AcDb::kForRead);
        // A layout that cannot be opened for reading is left out, so it is neither counted nor
        // chosen as a neighbour.
        if (layout.openStatus() != Acad::eOk)
            continue;
        const ACHAR* name = nullptr;
        layout->getLayoutName(name);
        entries.push_back({iterator->objectId(), name, layout->getTabOrder(), layout->getBlockTableRecordId()});
    }
    // newIterator hands over an object that the caller has to delete.
    delete iterator;
    // The stable sort keeps layouts with equal tab orders in dictionary order, so the result is
    // the same on each call.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LayoutEntry& a, const LayoutEntry& b) { return a.tabOrder < b.tabOrder; });
    return entries;
}

AcDbObjectId modelSpaceOf(const AcDbDatabase* db)
{
    return db->rootObjectId(AcDbDatabase::kModelSpace);
}

// The neighbour that takes over when the layout at `index` goes: the next paper tab, else the one before.
const LayoutEntry* paperNeighbour(const std::vector<LayoutEntry>& layouts, size_t index, AcDbObjectId modelSpace)
{
    // With the tabs Model, A, B, C, deleting B finds C here; deleting C finds nothing after it and
    // falls to the loop below, which finds B. The result points into `layouts` and lives only as
    // long as that vector.
    for (size_t i = index + 1; i < layouts.size(); ++i)
        if (layouts[i].blockId != modelSpace)
            return &layouts[i];
    // The test runs before the decrement, so the loop starts at index - 1 and ends after 0 without
    // the unsigned counter wrapping.
    for (size_t i = index; i-- > 0;)
        if (layouts[i].blockId != modelSpace)
            return &layouts[i];
    return nullptr;
}

Acad::ErrorStatus eraseObject(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() != Acad::eOk)
        return object.openStatus();
    return object->erase();
}

} // namespace

AcDbLayoutManager::~AcDbLayoutManager() = default;

// Only resolves the name; the switch itself is done by setCurrentLayoutId, so an override of that
// method sees switches by name as well.
Acad::ErrorStatus AcDbLayoutManager::setCurrentLayout(const ACHAR* name, AcDbDatabase* db)
{
    db = resolved(db);
    if (db == nullptr)
        return Acad::eNoDatabase;
    const AcDbObjectId layoutId = findLayoutNamed(name, db);
    return layoutId.isNull() ? Acad::eKeyNotFound : setCurrentLayoutId(layoutId);
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayoutId(AcDbObjectId layoutId)
{
    // The database comes from the id and not from the working database, so a layout of another
    // drawing switches that drawing.
    AcDbDatabase* db = layoutId.database();
    AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForRead);
    if (db == nullptr || layout.openStatus() != Acad::eOk)
        return Acad::eKeyNotFound;
    const AcDbObjectId blockId = layout->getBlockTableRecordId();
    // Closed before the switch, so that this open does not stand in the way should the switch need
    // the layout for writing.
    layout.close();
    if (blockId == modelSpaceOf(db))
        return db->setTilemode(true);
    // The paper space is activated before tilemode is turned off. If activation fails, tilemode
    // keeps its value and a drawing showing Model stays there.
    Acad::ErrorStatus status = LayoutBlocks::makeActivePaperSpace(db, blockId);
    return status == Acad::eOk ? db->setTilemode(false) : status;
}

Acad::ErrorStatus AcDbLayoutManager::getActiveLayoutName(std::wstring& name, bool allowModel,
                                                         const AcDbDatabase* db) const
{
    // Cleared first, so a failed call leaves an empty name and not the caller's old text.
    name.clear();
    db = resolved(db);
    if (db == nullptr)
        return Acad::eNoDatabase;
    // Goes from block to layout to name, because the database knows the active space only as a
    // block.
    const AcDbObjectId blockId = allowModel && db->tilemode() ? modelSpaceOf(db) : LayoutBlocks::activePaperSpace(db);
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk)
        return Acad::eKeyNotFound;
    AcDbObjectPointer<AcDbLayout> layout(block->getLayoutId(), AcDb::kForRead);
    if (layout.openStatus() != Acad::eOk)
        return Acad::eKeyNotFound;
    const ACHAR* layoutName = nullptr;
    layout->getLayoutName(layoutName);
    name = layoutName;
    return Acad::eOk;
}

AcDbObjectId AcDbLayoutManager::getActiveLayoutBTRId(const AcDbDatabase* db) const
{
    db = resolved(db);
    if (db == nullptr)
        return AcDbObjectId::kNull;
    return db->tilemode() ? modelSpaceOf(db) : LayoutBlocks::activePaperSpace(db);
}

AcDbObjectId AcDbLayoutManager::findLayoutNamed(const ACHAR* name, const AcDbDatabase* db) const
{
    db = resolved(db);
    if (db == nullptr || name == nullptr)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> dictionary(db->layoutDictionaryId(), AcDb::kForRead);
    AcDbObjectId layoutId;
    if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(name, layoutId) != Acad::eOk)
        return AcDbObjectId::kNull;
    // The dictionary entry counts only if its class is AcDbLayout or derived from it. This is read
    // from the id, without opening the object.
    const AcRxClass* layoutClass = layoutId.objectClass();
    return layoutClass != nullptr && layoutClass->isDerivedFrom(AcDbLayout::desc()) ? layoutId : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbLayoutManager::getLayoutNamed(const ACHAR* name, AcDbLayout*& layout, AcDb::OpenMode mode,
                                                    const AcDbDatabase* db) const
{
    // Set to null first, so the caller does not hold a stale pointer when the name is not found.
    // On success the layout is open in `mode` and the caller has to close it.
    layout = nullptr;
    const AcDbObjectId layoutId = findLayoutNamed(name, db);
    return layoutId.isNull() ? Acad::eKeyNotFound : acdbOpenObject(layout, layoutId, mode);
}

bool AcDbLayoutManager::layoutExists(const ACHAR* name, const AcDbDatabase* db) const
{
    return !findLayoutNamed(name, db).isNull();
}

int AcDbLayoutManager::countLayouts(const AcDbDatabase* db) const
{
    db = resolved(db);
    return db == nullptr ? 0 : static_cast<int>(layoutsOf(db).size());
}

Acad::ErrorStatus AcDbLayoutManager::createLayout(const ACHAR* name, AcDbObjectId& layoutId, AcDbObjectId& blockId,
                                                  AcDbDatabase* db)
{
    layoutId = blockId = AcDbObjectId::kNull;
    db = resolved(db);
    if (db == nullptr)
        return Acad::eNoDatabase;
    if (name == nullptr || !isValidSymbolName(name))
        return Acad::eInvalidInput;
    if (layoutExists(name, db))
        return Acad::eDuplicateRecord;
    // The list is sorted, so its last entry has the highest tab order: with tabs 0, 1 and 2 the
    // new layout gets 3.
    const std::vector<LayoutEntry> layouts = layoutsOf(db);
    const int tabOrder = layouts.empty() ? 0 : layouts.back().tabOrder + 1;
    const std::wstring blockName = LayoutBlocks::unusedPaperSpaceName(db);
    Acad::ErrorStatus status = LayoutBlocks::addLayout(db, name, blockName, tabOrder, layoutId, blockId);
    // When the new block is already the active paper space, the database's paper space root is set
    // to it so that both agree.
    if (status == Acad::eOk && LayoutBlocks::activePaperSpace(db) == blockId)
        db->setRootObjectId(AcDbDatabase::kPaperSpace, blockId);
    return status;
}

Acad::ErrorStatus AcDbLayoutManager::deleteLayout(const ACHAR* name, AcDbDatabase* db)
{
    db = resolved(db);
    if (db == nullptr)
        return Acad::eNoDatabase;
    // A snapshot taken before anything is erased; the index, the neighbour and the loop at the end
    // rely on it staying unchanged.
    const std::vector<LayoutEntry> layouts = layoutsOf(db);
    const auto found = std::find_if(layouts.begin(), layouts.end(), [&](const LayoutEntry& entry) {
        return name != nullptr && isSameSymbolName(entry.name, name);
    });
    if (found == layouts.end())
        return Acad::eKeyNotFound;
    const AcDbObjectId modelSpace = modelSpaceOf(db);
    const size_t index = static_cast<size_t>(found - layouts.begin());
    const LayoutEntry* neighbour = paperNeighbour(layouts, index, modelSpace);
    // Both refusals come before the first change, so the drawing is untouched when they apply.
    if (found->blockId == modelSpace || neighbour == nullptr)
        return Acad::eNotApplicable;

    Acad::ErrorStatus status = Acad::eOk;
    // The active paper space moves to the neighbour before its block is erased, so the database is
    // not left pointing at an erased block. This also happens while Model is current, and tilemode
    // is not changed.
    if (found->blockId == LayoutBlocks::activePaperSpace(db) &&
        (status = LayoutBlocks::makeActivePaperSpace(db, neighbour->blockId)) != Acad::eOk)
        return status;
    // The layout goes first, then its block; if the layout cannot be erased, the block is kept.
    if ((status = eraseObject(found->id)) != Acad::eOk || (status = eraseObject(found->blockId)) != Acad::eOk)
        return status;
    // Closes the gap: with tabs 0, 1, 2, 3 and tab 1 deleted, 2 becomes 1 and 3 becomes 2. A
    // layout that does not open for writing keeps its number, and the deletion still counts as
    // done.
    for (size_t i = index + 1; i < layouts.size(); ++i) {
        AcDbObjectPointer<AcDbLayout> layout(layouts[i].id, AcDb::kForWrite);
        if (layout.openStatus() == Acad::eOk)
            layout->setTabOrder(std::max(layouts[i].tabOrder - 1, 0));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayoutManager::renameLayout(const ACHAR* oldName, const ACHAR* newName, AcDbDatabase* db)
{
    db = resolved(db);
    if (db == nullptr)
        return Acad::eNoDatabase;
    const AcDbObjectId layoutId = findLayoutNamed(oldName, db);
    if (layoutId.isNull())
        return Acad::eKeyNotFound;
    if (newName == nullptr || !isValidSymbolName(newName))
        return Acad::eInvalidInput;
    const AcDbObjectId holder = findLayoutNamed(newName, db);
    // The layout itself may hold the new name, since names compare without case: "Plan" can become
    // "PLAN".
    if (!holder.isNull() && holder != layoutId)
        return Acad::eDuplicateRecord;

    AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForWrite);
    if (layout.openStatus() != Acad::eOk)
        return layout.openStatus();
    if (layout->getBlockTableRecordId() == modelSpaceOf(db))
        return Acad::eNotApplicable;
    AcDbObjectPointer<AcDbDictionary> dictionary(db->layoutDictionaryId(), AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return dictionary.openStatus();
    // The name is kept twice, as dictionary key and in the layout. findLayoutNamed looks up the
    // key while deleteLayout compares the layout's own name, so both have to change together.
    if (!dictionary->setName(oldName, newName))
        return Acad::eInvalidInput;
    return layout->setLayoutName(newName);
}

AcDbLayoutManager* acdbLayoutManager()
{
    // Built on the first call and kept until the process ends; callers share it, with its paper
    // update count, and must not delete it.
    static AcDbLayoutManager manager;
    return &manager;
}

// The zoom flag is ignored here; a call that passes both checks only raises the counter.
Acad::ErrorStatus AcDbLayoutManager::updateCurrentPaper(bool)
{
    AcDbDatabase* db = resolved(nullptr);
    if (db == nullptr)
        return Acad::eNoDatabase;
    if (db->tilemode())
        return Acad::eNotApplicable;
    ++paperUpdates_;
    return Acad::eOk;
}
