/*
 * Keeps a schedule's block record in step with the drawing while redrawing as little as it can. A
 * recount first asks whether a schedule as read from file still holds, then tries to redraw only
 * the parts touched by the logged changes, and falls back to building the whole table anew. The
 * log mark, the inputs and the settings read decide which way is open; the owners map leads from a
 * changed entity to its part. Each successful count ends by filing the stored entities under their
 * parts and moving the mark, so the next one starts from there.
 */
#include "ScheduleCache.h"

#include "KOBAR_SteelBars.h"
#include "QZTRBiegeListe.h"
#include "ScheduleChangeEffects.h"
#include "ScheduleChanges.h"
#include "ScheduleContent.h"
#include "SettingsReadsNoted.h"

#include "db/BlockEntities.h"

#include <algorithm>
#include <unordered_set>

namespace {

AcGeVector3d shiftFor(const QZTRBiegeListe& schedule, const AcDbExtents& extents)
{
    // An empty box has no usable corners, so it counts as a table of no width and no height.
    if (extents.isEmpty())
        return schedule.alignmentShift(0.0, 0.0);
    // The height is measured from y = 0 down to the lowest point: a box from (0, -120) to (80, 0)
    // gives 80 and 120.
    return schedule.alignmentShift(extents.maxPoint().x - extents.minPoint().x, -extents.minPoint().y);
}

} // namespace

bool ScheduleInputs::operator==(const ScheduleInputs& other) const
{
    // The height is compared exactly, which suffices for a copied setting: any difference at all
    // leads to a full count.
    return record == other.record && start == other.start && end == other.end && maxHeight == other.maxHeight &&
           alignment == other.alignment && layersAndStyles == other.layersAndStyles;
}

ScheduleInputs scheduleInputs(const QZTRBiegeListe& schedule)
{
    ScheduleInputs inputs;
    inputs.record = schedule.blockTableRecord();
    inputs.start = schedule.startNumber();
    inputs.end = schedule.endNumber();
    inputs.maxHeight = schedule.maxHeight();
    inputs.alignment = schedule.listAlignment();
    // The vector is compared element by element, so this order must be the same for both sides; a
    // new layer or style setting of the schedule belongs in this list, or changing it would go
    // unnoticed.
    inputs.layersAndStyles = {schedule.layerTitle(),      schedule.layerText(),      schedule.layerFrame(),
                              schedule.layerHorizontal(), schedule.layerVertical(),  schedule.layerBending(),
                              schedule.layerConstruct(),  schedule.layerDimension(), schedule.styleTitle(),
                              schedule.styleNumber(),     schedule.styleText(),      schedule.styleDimension()};
    return inputs;
}

bool ScheduleCache::recount(QZTRBiegeListe& schedule, std::unique_ptr<ScheduleCache>& cache)
{
    // U and REDO put the record's entities back behind the schedule's back: its drawing changed
    // whether or not the count then finds anything to change.
    bool recordPutBack = false;
    if (cache != nullptr && cache->asRead_) {
        if (cache->stillAsRead(schedule))
            return false;
        // The as-read cache holds no parts to build on, so the first change that matters leads to
        // a full count, which replaces it with a counted one.
        return recountAll(schedule, cache);
    }
    if (cache != nullptr) {
        // The log is asked even when the inputs or settings differ, because the owners must be
        // searched before a full count drops this cache.
        std::vector<AcDbObjectId> changed;
        const bool logged = ScheduleChanges::since(cache->inputs_.record.database(), cache->mark_, changed);
        recordPutBack = std::any_of(changed.begin(), changed.end(),
                                    [&cache](const AcDbObjectId& id) { return cache->owners_.contains(id); });
        if (logged && cache->inputs_ == scheduleInputs(schedule) && settingsUnchanged(cache->settingsRead_))
            if (const std::optional<bool> result = cache->recountChanges(schedule, changed))
                return *result || recordPutBack;
    }
    // The count stands left of the || so that it runs even when the record is already known to
    // have changed.
    return recountAll(schedule, cache) || recordPutBack;
}

std::unique_ptr<ScheduleCache> ScheduleCache::asRead(const QZTRBiegeListe& schedule)
{
    auto cache = std::make_unique<ScheduleCache>();
    // The mark stays 0 here, which tells stillAsRead that the cache is not yet tied to the
    // drawing's log.
    cache->asRead_ = true;
    cache->inputs_ = scheduleInputs(schedule);
    return cache;
}

bool ScheduleCache::stillAsRead(const QZTRBiegeListe& schedule)
{
    const AcDbDatabase* drawing = inputs_.record.database();
    if (mark_ == 0) {
        // Read, but not as the drawing was read (a drawing read into another): counted.
        const std::optional<ScheduleChanges::Settling> read = ScheduleChanges::readAt(drawing);
        if (!read)
            return false;
        mark_ = read->mark;
        settingsSetAtRead_ = read->settingsSet;
    }
    // No part has been counted, so it is not known which settings the table read: setting any of
    // them since the read ends the as-read state.
    if (!(inputs_ == scheduleInputs(schedule)) || settingsSetCount() != settingsSetAtRead_)
        return false;
    std::vector<AcDbObjectId> changed;
    if (!ScheduleChanges::since(drawing, mark_, changed))
        return false;
    for (const AcDbObjectId& id : changed)
        if (id != schedule.objectId() &&
            scheduleChangeEffect(id, inputs_.record).kind != ScheduleChangeEffect::Kind::kNone)
            return false;
    // The changes up to here were found harmless; moving the mark spares the next call from
    // looking at them again.
    mark_ = ScheduleChanges::mark(drawing);
    return true;
}

AcDbExtents ScheduleCache::tableExtents() const
{
    AcDbExtents extents;
    for (const ScheduleRow& row : rows_)
        if (const auto part = rowParts_.find(row.shapeId); part != rowParts_.end())
            extents.addExt(part->second.extents);
    // The block list does not shrink in a partial count, so places beyond the table's present
    // blocks remain with 0 rows and are left out.
    for (std::size_t block = 0; block < blocks_.size(); ++block)
        if (blockRows_[block] > 0)
            extents.addExt(blocks_[block].extents);
    extents.addExt(tail_.extents);
    if (extents.isEmpty())
        return extents;
    // The parts' boxes are kept as drawn, before the table was shifted, so the shift is added once
    // to the whole.
    return AcDbExtents(extents.minPoint() + shift_, extents.maxPoint() + shift_);
}

bool ScheduleCache::recountAll(QZTRBiegeListe& schedule, std::unique_ptr<ScheduleCache>& cache)
{
    // Dropped before anything is drawn: if the store below falls short, the schedule is left
    // without a cache and the next recount counts everything.
    cache.reset();
    auto fresh = std::make_unique<ScheduleCache>();
    fresh->inputs_ = scheduleInputs(schedule);
    const AcDbObjectId recordId = fresh->inputs_.record;
    const SettingsReadsNoted noted(fresh->settingsRead_);
    ScheduleContent content;
    BendingScheduleTable table(schedule, content);
    // A container that cannot be read lists nothing: the table stands empty.
    table.listPositions(fresh->rows_);
    table.build(fresh->rows_);
    // Taken before moveBy, since the shift is derived from these boxes and the parts keep them
    // unshifted.
    const std::vector<AcDbExtents> boxes = content.entityExtents();
    AcDbExtents extents;
    for (const AcDbExtents& box : boxes)
        extents.addExt(box);
    fresh->shift_ = shiftFor(schedule, extents);
    content.moveBy(fresh->shift_);
    std::vector<AcDbObjectId> ids;
    const bool changed = content.storeIn(recordId, entitiesOfBlock(recordId), ids);
    // takeParts pairs ids, boxes and entities by index, so a list of another length cannot be
    // filed.
    if (ids.size() != content.size())
        return changed;
    const int count = static_cast<int>(fresh->rows_.size());
    for (int block = 0; block < table.blockCount(count); ++block)
        fresh->blockRows_.push_back(table.rowsInBlock(block, count));
    // The blocks need their places before takeParts, which reaches them by index without growing
    // the list.
    fresh->blocks_.resize(fresh->blockRows_.size());
    fresh->takeParts(content, ids, boxes);
    // Counted now: what the store itself changed is no change to count.
    fresh->mark_ = ScheduleChanges::mark(recordId.database());
    ScheduleChanges::watchRecord(recordId);
    cache = std::move(fresh);
    return changed;
}

// Works in stages: sorts the changes by the part they touch, lists the positions again if needed,
// draws the touched parts, checks that the table keeps its place, then stores. An empty result
// makes recount count everything, which also discards whatever this cache holds by then.
std::optional<bool> ScheduleCache::recountChanges(QZTRBiegeListe& schedule, const std::vector<AcDbObjectId>& changed)
{
    using Kind = ScheduleChangeEffect::Kind;
    const AcDbObjectId recordId = inputs_.record;
    std::unordered_set<AcDbObjectId> dirtyRows;
    // Rows whose entities changed behind the schedule's back (U, REDO): drawn again from what they
    // showed, their positions being as they were.
    std::unordered_set<AcDbObjectId> putBackRows;
    std::unordered_set<int> dirtyBlocks;
    bool tailDirty = false;
    bool relist = false;
    for (const AcDbObjectId& id : changed) {
        // The schedule's own place and look change nothing of its table.
        if (id == schedule.objectId())
            continue;
        const ScheduleChangeEffect effect = scheduleChangeEffect(id, recordId);
        if (effect.kind == Kind::kEverything)
            return std::nullopt;
        if (effect.kind == Kind::kRow)
            dirtyRows.insert(effect.shapeId);
        relist = relist || effect.kind == Kind::kListedPositions;
        if (effect.kind != Kind::kTableEntity)
            continue;
        const auto owner = owners_.find(id);
        // An entity of the record that was never filed under a part cannot be traced to one, so
        // nothing less than a full count will do.
        if (owner == owners_.end())
            return std::nullopt;
        if (owner->second.kind == SchedulePart::Kind::kRow)
            putBackRows.insert(owner->second.shape);
        else if (owner->second.kind == SchedulePart::Kind::kBlock)
            dirtyBlocks.insert(owner->second.block);
        else
            tailDirty = true;
    }
    const std::uint64_t now = ScheduleChanges::mark(recordId.database());
    // No change bears on the table; the mark still advances so that these are not examined again.
    if (dirtyRows.empty() && putBackRows.empty() && dirtyBlocks.empty() && !tailDirty && !relist) {
        mark_ = now;
        return false;
    }

    // The positions listed: those of before unless one came, went or took another number. One not
    // listed comes only with a number of the schedule's range (a new one brings the container's
    // change): a change to another schedule's positions lists nothing again.
    std::unordered_map<AcDbObjectId, std::size_t> before;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        before.emplace(rows_[i].shapeId, i);
    for (const AcDbObjectId& shapeId : dirtyRows) {
        // For example, a listed position going from number 7 to 8, or losing its number, lists
        // again; one whose shape alone changed does not, and merely has its row redrawn.
        const auto listed = before.find(shapeId);
        int number = 0;
        const bool numbered = KOBAR_SteelBars::numberOf(shapeId, number);
        relist =
            relist || (listed == before.end()
                           ? numbered && KOBAR_SteelBars::collects(number, schedule.startNumber(), schedule.endNumber())
                           : !numbered || number != rows_[listed->second].number);
    }
    const SettingsReadsNoted noted(settingsRead_);
    ScheduleContent content;
    BendingScheduleTable table(schedule, content);
    std::vector<ScheduleRow> rows = rows_;
    if (relist && !table.listPositions(rows))
        return std::nullopt;

    // Each part drawn again when what it shows may have changed; the others stay as they are.
    std::vector<AcDbObjectId> redrawn;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto was = before.find(rows[i].shapeId);
        // A row is kept only at its old index with its old number. If X comes in between A and B,
        // A stays, X is drawn new, and B, now at index 2 instead of 1, is drawn again. The test on
        // the index comes before rows_[i] is read and keeps that access in range.
        const bool unchanged = was != before.end() && !dirtyRows.contains(rows[i].shapeId);
        if (unchanged && was->second == i && rows_[i].number == rows[i].number &&
            !putBackRows.contains(rows[i].shapeId)) {
            rows[i] = rows_[i];
            continue;
        }
        // A row that only moved or was put back takes over the position data counted before; a
        // changed or new one starts without any.
        rows[i].position = unchanged ? rows_[was->second].position : std::nullopt;
        table.buildRow(static_cast<int>(i), rows[i]);
        redrawn.push_back(rows[i].shapeId);
    }
    std::unordered_set<AcDbObjectId> listedNow;
    for (const ScheduleRow& row : rows)
        listedNow.insert(row.shapeId);
    std::vector<AcDbObjectId> gone;
    for (const ScheduleRow& row : rows_)
        if (!listedNow.contains(row.shapeId))
            gone.push_back(row.shapeId);
    const int count = static_cast<int>(rows.size());
    const int blockCount = table.blockCount(count);
    // The lists only grow here. A block no longer needed keeps its place, so that its entities can
    // still be found and given up.
    if (static_cast<int>(blocks_.size()) < blockCount) {
        blocks_.resize(static_cast<std::size_t>(blockCount));
        blockRows_.resize(static_cast<std::size_t>(blockCount), 0);
    }
    std::vector<int> redrawnBlocks;
    for (int block = 0; block < static_cast<int>(blocks_.size()); ++block) {
        // Supposing 10 rows to a block, going from 24 rows to 19 turns 10, 10, 4 into 10, 9, 0:
        // the first block is kept, the second is built again, and the third is marked as redrawn
        // with nothing built, which gives up its entities.
        const int inBlock = block < blockCount ? table.rowsInBlock(block, count) : 0;
        if (blockRows_[static_cast<std::size_t>(block)] == inBlock && !dirtyBlocks.contains(block))
            continue;
        if (inBlock > 0)
            table.buildBlock(block, inBlock);
        redrawnBlocks.push_back(block);
    }
    // The tail is built from all the rows, so a change in any row or block draws it again.
    const bool tail = tailDirty || !redrawn.empty() || !gone.empty() || !redrawnBlocks.empty();
    if (tail)
        table.buildTail(rows);
    table.finish();

    // The parts kept and those drawn again make the table's box, which places the table.
    const std::vector<AcDbExtents> boxes = content.entityExtents();
    // New and kept boxes are both unshifted and can be joined directly. This is settled before the
    // store, so giving up on a moved table leaves the record untouched.
    AcDbExtents extents;
    for (const AcDbExtents& box : boxes)
        extents.addExt(box);
    const std::unordered_set<AcDbObjectId> redrawnRows(redrawn.begin(), redrawn.end());
    for (const ScheduleRow& row : rows)
        if (!redrawnRows.contains(row.shapeId))
            extents.addExt(rowParts_[row.shapeId].extents);
    for (int block = 0; block < blockCount; ++block)
        if (std::find(redrawnBlocks.begin(), redrawnBlocks.end(), block) == redrawnBlocks.end())
            extents.addExt(blocks_[static_cast<std::size_t>(block)].extents);
    if (!tail)
        extents.addExt(tail_.extents);
    // A table that moves as a whole (aligned on its bottom or right) is counted whole.
    if (!shiftFor(schedule, extents).isEqualTo(shift_))
        return std::nullopt;
    content.moveBy(shift_);

    // Only the entities of parts drawn again or dropped are handed to the store; those of the
    // other parts are not in the list and stay.
    AcDbObjectIdArray held;
    // The box is emptied because takeParts only adds to it: without this a part that became
    // smaller would keep its old extent. The ids stay, including erased ones, so that undo can be
    // traced.
    const auto hold = [&held](Part& part) {
        held.append(liveIds(part));
        part.extents = AcDbExtents();
    };
    // A row listed for the first time gets an empty part here and holds nothing.
    for (const AcDbObjectId& shapeId : redrawn)
        hold(rowParts_[shapeId]);
    for (const AcDbObjectId& shapeId : gone)
        hold(rowParts_[shapeId]);
    for (const int block : redrawnBlocks)
        hold(blocks_[static_cast<std::size_t>(block)]);
    if (tail)
        hold(tail_);
    std::vector<AcDbObjectId> ids;
    const bool changedRecord = content.storeIn(recordId, held, ids);
    // The parts' boxes are already emptied at this point, so the cache is no longer usable and
    // must be replaced by the full count that follows.
    if (ids.size() != content.size())
        return std::nullopt;
    for (const int block : redrawnBlocks)
        blockRows_[static_cast<std::size_t>(block)] = block < blockCount ? table.rowsInBlock(block, count) : 0;
    // The rows must be in place before takeParts, which looks up each row's shape by its new
    // index.
    rows_ = std::move(rows);
    takeParts(content, ids, boxes);
    mark_ = ScheduleChanges::mark(recordId.database());
    return changedRecord;
}

// Expects content, ids and boxes in the same order, rows_ already current and blocks_ large
// enough. Each entity's index is turned into an owner, and a row is filed by its shape rather than
// its index, so the filing survives a later change of order.
void ScheduleCache::takeParts(const ScheduleContent& content, const std::vector<AcDbObjectId>& ids,
                              const std::vector<AcDbExtents>& boxes)
{
    for (std::size_t i = 0; i < content.size(); ++i) {
        const SchedulePart made = content.partAt(i);
        Owner owner{made.kind, AcDbObjectId::kNull, made.index};
        if (made.kind == SchedulePart::Kind::kRow)
            owner.shape = rows_[static_cast<std::size_t>(made.index)].shapeId;
        // The reference stays valid although partOf may add another row part below: an
        // unordered_map does not move its elements when it grows.
        Part& part = partOf(owner);
        part.extents.addExt(boxes[i]);
        const AcDbObjectId id = ids[i];
        // An entity without an id still counts in the part's box, but there is nothing to trace
        // later.
        if (id.isNull())
            continue;
        // A kept entity may move from one part to another that shows the same.
        if (const auto previous = owners_.find(id); previous != owners_.end()) {
            // Taking the id out first keeps it in one list only; when the part is the same as
            // before, it also prevents a double entry.
            std::vector<AcDbObjectId>& was = partOf(previous->second).ids;
            was.erase(std::remove(was.begin(), was.end(), id), was.end());
        }
        part.ids.push_back(id);
        owners_[id] = owner;
    }
}

ScheduleCache::Part& ScheduleCache::partOf(const Owner& owner)
{
    // A shape not yet known gets an empty part; a block index, by contrast, must already lie
    // within blocks_.
    if (owner.kind == SchedulePart::Kind::kRow)
        return rowParts_[owner.shape];
    if (owner.kind == SchedulePart::Kind::kBlock)
        return blocks_[static_cast<std::size_t>(owner.block)];
    return tail_;
}

// Erased ids are filtered from the result but left in the part, since undo can bring those
// entities back under the same ids.
AcDbObjectIdArray ScheduleCache::liveIds(const Part& part)
{
    AcDbObjectIdArray live;
    for (const AcDbObjectId& id : part.ids)
        if (!id.isErased())
            live.append(id);
    return live;
}
