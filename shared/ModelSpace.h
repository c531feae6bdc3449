#pragma once
// Adding entities to the drawing and bringing changed graphics to the screen.
#include "db/AcDbObjectId.h"

class AcDbEntity;

class AcDbDatabase;

// The drawing's block of that name (ACDB_MODEL_SPACE, ACDB_PAPER_SPACE), found without opening
// it: an entity's owner is still open for write while the entity is appended. Null when there is
// none or the block table cannot be read.
AcDbObjectId namedBlockId(AcDbDatabase* db, const wchar_t* name);
// Appends the entity to the block (a space, or the block that holds another entity). On success the
// entity is closed when close is true and left open for the caller otherwise; on failure it stays
// open and unowned.
bool appendToBlock(AcDbObjectId blockId, AcDbObjectId& id, AcDbEntity* entity, bool close);
// Appends the entity to the working drawing's model space. On success the entity is closed when
// close is true and left open for the caller otherwise; on failure it stays open and unowned.
bool appendToModelSpace(AcDbObjectId& id, AcDbEntity* entity, bool close);
// The same for the paper space of the current layout.
bool appendToPaperSpace(AcDbObjectId& id, AcDbEntity* entity, bool close);
// The same for the space the user works in: model space, or the layout's paper space while paper
// space itself is current.
bool appendToActiveSpace(AcDbObjectId& id, AcDbEntity* entity, bool close);
// Marks the graphics of an entity that shows what other objects hold as changed and shows them:
// for a reactor that heard those objects change.
void updateEntityGraphics(AcDbObjectId id);
// Draws such an entity anew where nothing says its objects changed (at every command's end),
// recording its graphics modified only where they differ (db/GraphicsRefresh.h); true where they
// did. A null or erased id is skipped.
bool refreshEntityGraphics(AcDbObjectId id);
void flushGraphics();
