#include "ap/DrawingChanges.h"

#include "db/DatabaseCore.h"

DrawingChanges::DrawingChanges(AcDbDatabase* database) : database_(database), mark_(standing()) {}

UndoHistory::Standing DrawingChanges::standing() const { return database_->core().undo().standing(); }
