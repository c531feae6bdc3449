#pragma once
// A list shows what other objects hold and what the drawing's settings say. Where those may have
// changed, the graphics the drawing keeps of it are drawn anew (db/GraphicsRefresh.h) and marked
// only where they differ; what the drawing read of the settings then is kept with the list, in
// memory only, so that a later change of one of them tells. A list without it (read from the file,
// made, or changed in its own range) draws at the first change of anything.
#include "ListChanges.h"
#include "SettingsReadsNoted.h"

#include "db/GraphicsRefresh.h"

#include <initializer_list>
#include <optional>

class AcDbEntity;

class ListRefresh {
public:
    // Whether the list draws anew after the changes: everything, one of its text styles, a setting
    // its last refresh read, what it shows (bearsOnIt(), asked last), or anything when it has had
    // none.
    template <class BearsOnIt>
    bool due(const ListChanges& changes, std::initializer_list<AcDbObjectId> styles, BearsOnIt bearsOnIt) const
    {
        if (!settingsRead_)
            return changes.anything();
        return !drawnAsBefore(changes, styles) || bearsOnIt();
    }
    // Whether the list, showing the same objects as at its last refresh, would draw them as it did
    // then: it had one, and none of its text styles nor a setting it read changed since.
    bool drawnAsBefore(const ListChanges& changes, std::initializer_list<AcDbObjectId> styles) const
    {
        return settingsRead_ && !changes.touchAny(styles) &&
               !(changes.touchSettings() && !settingsUnchanged(*settingsRead_));
    }
    // Draws the list (open for write) anew, noting the settings its drawing reads; true where its
    // graphics changed.
    bool refresh(AcDbEntity& list);
    // Both: true where the list drew and its graphics changed. A list changed itself since its
    // graphics were kept (its own edit, or U putting its state back) draws when they are next
    // needed, as any changed entity does, unless it would draw otherwise than it last did.
    template <class BearsOnIt>
    bool refreshIfDue(AcDbEntity& list, const ListChanges& changes, std::initializer_list<AcDbObjectId> styles,
                      BearsOnIt bearsOnIt)
    {
        if (!due(changes, styles, bearsOnIt))
            return false;
        if (drawnAsBefore(changes, styles) && !keepsGraphicsOf(&list))
            return false;
        return refresh(list);
    }
    void forget() { settingsRead_.reset(); }

private:
    std::optional<SettingsReads> settingsRead_;
};
