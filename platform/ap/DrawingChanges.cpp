/*
 * Tells whether a drawing changed by comparing its undo history's standing with a stored mark.
 */
#include "ap/DrawingChanges.h"

#include "db/DatabaseCore.h"

DrawingChanges::DrawingChanges(AcDbDatabase* database) : database_(database) { forget(); }

bool DrawingChanges::changed() const
{
    DatabaseCore& core = database_->core();
    return !mark_ || core.undo().standing() != *mark_ || core.undo().openGroupChanged(core);
}

void DrawingChanges::forget()
{
    DatabaseCore& core = database_->core();
    // Cleared first: if the open group has changes, no mark remains and changed() answers true.
    mark_.reset();
    if (!core.undo().openGroupChanged(core))
        mark_ = core.undo().standing();
}
