#pragma once
#include "db/AcDbObject.h"

#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

// The draw order of a block's entities, kept in the block's extension dictionary under
// "ACAD_SORTENTS". An entity is drawn by its sort key: its own handle unless the table gave it
// another, so that entities the table does not name stay in the order they were made, and a new
// entity is drawn above everything. Picking and rendering follow it.
class AcDbSortentsTable : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSortentsTable);

    AcDbSortentsTable();

    AcDbObjectId blockId() const;
    Acad::ErrorStatus setBlockId(AcDbObjectId blockId);

    // Draws the entities above (below) every other entity of the block, in the order given. Each
    // costs the keys it gives (log n each) and files only those into the undo history.
    Acad::ErrorStatus moveToTop(const AcDbObjectIdArray& entityIds);
    Acad::ErrorStatus moveToBottom(const AcDbObjectIdArray& entityIds);
    // Every entity of the block, the one drawn first first.
    Acad::ErrorStatus getFullDrawOrder(AcDbObjectIdArray& entityIds) const;
    // The key the entity is drawn by (the host's own, for picking among a few entities).
    Adesk::Int64 sortKey(AcDbObjectId entityId) const;

    // A key given is taken back to the one the entity had, or to none.
    Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    using SortKey = std::pair<AcDbObjectId, Adesk::Int64>;
    // The highest (lowest) key of an entity the block draws; none when it draws none.
    std::optional<Adesk::Int64> topKey() const;
    std::optional<Adesk::Int64> bottomKey() const;
    // Gives the entity a key, or takes its key away, filing what it had.
    void setKey(AcDbObjectId entityId, Adesk::Int64 key);
    void removeKey(AcDbObjectId entityId);
    void fileKeyOf(AcDbObjectId entityId);
    void indexKeys();
    // Whether the filer takes the draw order, entity by entity, in place of the keys: a clone's
    // filers do (and the translation of a clone that holds one).
    bool filesDrawOrder(const AcDbDwgFiler* filer) const;
    // Keys on this drawing's handles that draw the block's entities of the order as it lists them.
    void keyInOrder(const AcDbObjectIdArray& order);

    AcDbObjectId block_;
    // The keys given, in the order the entities first got one: the order they are filed in.
    std::vector<SortKey> keys_;
    std::unordered_map<AcDbObjectId, std::size_t> placeOf_;
    std::set<std::pair<Adesk::Int64, AcDbObjectId>> byKey_;
    // A clone's keys are numbers of its source's handles, which mean nothing where the entities
    // got new ones: it holds the source's draw order instead until its ids are translated, and
    // then keys it on its own drawing's handles.
    std::optional<AcDbObjectIdArray> clonedOrder_;
};

// The block's draw-order table; null when it has none.
AcDbObjectId drawOrderTableOf(AcDbObjectId blockId);
// The entities of a block in drawing order: as its draw-order table has them, or as the block
// lists them when it has none.
AcDbObjectIdArray drawOrderOfBlock(AcDbObjectId blockId);
