#pragma once
// What changed in a drawing since its lists were last brought up to date: the objects its log noted
// since (ScheduleChanges; U and REDO note what they put back too) and whether settings were set;
// everything where the log does not reach back that far or the drawing is not followed.
#include "ScheduleChangeEffects.h"
#include "ScheduleChanges.h"

#include "db/AcDbObjectId.h"

#include <initializer_list>
#include <vector>

class AcDbDatabase;
class AcRxClass;

class ListChanges {
public:
    explicit ListChanges(const AcDbDatabase* drawing);

    // Where the log and the settings stood when they were taken: the lists are up to date with it
    // once each has drawn what bears on it.
    const ScheduleChanges::Settling& now() const { return now_; }
    bool everything() const { return everything_; }
    // Anything at all: a list whose graphics were never brought up to date here (read from the
    // file, made, or changed in its own range) draws then, since nothing tells what it showed.
    bool anything() const { return everything_ || settingsSet_ || !ids_.empty(); }
    // Everything, or a change of an object of the class or one derived from it.
    bool touch(const AcRxClass* objectClass) const;
    // Everything, or a change of one of the objects (a list's text styles).
    bool touchAny(std::initializer_list<AcDbObjectId> objects) const;
    // Whether a setting may have another value than at the last settling: one was set, or U or
    // REDO put the drawing's settings back (their object changed), or everything.
    bool touchSettings() const;
    const std::vector<AcDbObjectId>& ids() const { return ids_; }
    // How each object noted bears on the positions' rows, worked out as they are taken: before any
    // list is opened, since a list reads the others' notes while it is open itself. A text style
    // bears on none: a list tells a change of its own styles (touchAny).
    const std::vector<ScheduleChangeEffect>& effects() const { return effects_; }

private:
    ScheduleChanges::Settling now_;
    bool everything_ = true;
    bool settingsSet_ = true;
    std::vector<AcDbObjectId> ids_;
    std::vector<ScheduleChangeEffect> effects_;
};
