#pragma once
// What a bending schedule's record holds, part by part (ScheduleContent), as the schedule last
// counted, and where the drawing's log of changes stood then (ScheduleChanges): the next count draws
// again only the parts that the changes since bear on, and leaves the rest of the record as it is.
// Kept in memory with the schedule, never filed; a schedule copied or changed in its own settings
// counts everything once and keeps a cache from then on. A schedule read from its drawing's file
// shows what it filed: it counts everything once something it shows changed.
#include "BendingScheduleTable.h"

#include "SettingsReads.h"

#include "db/AcDbExtents.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QZTRBiegeListe;

// What the whole table is computed from besides the drawing's positions and settings: the
// schedule's own settings.
struct ScheduleInputs {
    AcDbObjectId record;
    int start = 0;
    int end = 0;
    double maxHeight = 0.0;
    CString alignment;
    std::vector<AcDbObjectId> layersAndStyles;
    bool operator==(const ScheduleInputs& other) const;
};
ScheduleInputs scheduleInputs(const QZTRBiegeListe& schedule);

class ScheduleCache {
public:
    // Brings the schedule's record up to date: only what changed since the cache's count where it
    // can tell, else everything (and the cache is made anew). The schedule is open for write; true
    // when the record changed since the cache's count, by this count or behind its back (U, REDO).
    static bool recount(QZTRBiegeListe& schedule, std::unique_ptr<ScheduleCache>& cache);
    // What a schedule read from its drawing's file knows: that its record shows the drawing as it
    // was read (ScheduleChanges::readAt).
    static std::unique_ptr<ScheduleCache> asRead(const QZTRBiegeListe& schedule);

    // Whether the cache counted the record (not only a schedule as read).
    bool counted() const { return !asRead_; }
    // The box of the table in the record, as counted.
    AcDbExtents tableExtents() const;

private:
    // A part's entities: every one stored for it, the erased ones too (undo brings them back).
    struct Part {
        std::vector<AcDbObjectId> ids;
        AcDbExtents extents;
    };
    // Where a stored entity belongs: a row by its position, a block by its place, or the tail.
    struct Owner {
        SchedulePart::Kind kind;
        AcDbObjectId shape;
        int block;
    };

    static bool recountAll(QZTRBiegeListe& schedule, std::unique_ptr<ScheduleCache>& cache);
    // For a cache of a schedule as read: whether nothing it shows changed since (its own settings,
    // a setting, a position or the positions listed); it then stays as read up to now.
    bool stillAsRead(const QZTRBiegeListe& schedule);
    // Empty when the changes cannot be counted alone; else whether the record changed.
    std::optional<bool> recountChanges(QZTRBiegeListe& schedule, const std::vector<AcDbObjectId>& changed);
    // Takes the entities made (the rows as rows_ lists them), now in the record with those ids,
    // into their parts with their boxes.
    void takeParts(const ScheduleContent& content, const std::vector<AcDbObjectId>& ids,
                   const std::vector<AcDbExtents>& boxes);
    Part& partOf(const Owner& owner);
    // The entities of the part that are not erased.
    static AcDbObjectIdArray liveIds(const Part& part);

    // Nothing counted yet: the record is as the drawing's file holds it, and nothing was set since
    // the settings' count there.
    bool asRead_ = false;
    std::uint64_t settingsSetAtRead_ = 0;
    ScheduleInputs inputs_;
    // The drawing's settings that the parts counted read, with their values then.
    SettingsReads settingsRead_;
    std::uint64_t mark_ = 0;
    std::vector<ScheduleRow> rows_;
    std::unordered_map<AcDbObjectId, Part> rowParts_;
    std::vector<Part> blocks_;
    std::vector<int> blockRows_;
    Part tail_;
    std::unordered_map<AcDbObjectId, Owner> owners_;
    AcGeVector3d shift_;
};
