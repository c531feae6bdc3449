#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"

#include <functional>
#include <memory>

class AcDbDatabase;

// The host's clipboard: a drawing of its own holding wblock clones of what COPYCLIP or COPYBASE
// took, its insertion base the base point. It outlives the drawings it was copied from, so that
// pasting works into any open drawing.
class HostClipboard {
public:
    static HostClipboard& instance();

    // Replaces what the clipboard holds; on failure it keeps what it held. leftOut counts the
    // entities that declined a copy (objects that belong to their drawing alone).
    Acad::ErrorStatus copy(const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint, int& leftOut);
    // Deep clones of the clipboard's entities in the current space of the database (see
    // DatabaseDeepClone), in the explode context (a paste is an explode of the clipboard),
    // transformed by xform. Answers the clones that took the transform; the others are reported
    // and erased.
    Acad::ErrorStatus paste(AcDbDatabase* database, const AcGeMatrix3d& xform, AcDbObjectIdArray& pasted) const;

    // Null while empty.
    AcDbDatabase* database() const { return clipboard_.get(); }
    AcGePoint3d basePoint() const;
    AcDbObjectIdArray entities() const;
    void clear();
    // Empties the clipboard when it holds an object whose class's code the test names (that of a
    // module about to be unloaded): its objects must not outlive the code that deletes them. Short
    // of memory to look, it empties the clipboard and notes the shortage (rx/SwallowedShortage.h).
    void forgetClassesOf(const std::function<bool(const void* address)>& isModuleCode);

private:
    std::unique_ptr<AcDbDatabase> clipboard_;
};
