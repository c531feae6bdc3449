#pragma once
// Entity picks and selection sets of the function interface.
#include "db/AcDbObjectId.h"
#include "db/resbuf.h"
#include "ed/adsTypes.h"

// One entity (see SelectionAnswer for the script forms). RTNORM with the entity and the picked
// point (user coordinates); RTERROR with ERRNO 7 for a pick that hits nothing and ERRNO 52 for an
// empty answer; RTKWORD for a keyword of acedInitGet; RTCAN for Escape.
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point);
// As acedEntSel, reaching into block references: the entity of the block under the pick, xform
// the transform from that block to the world (rows: its X, Y and Z axes, then its origin; the
// identity for an entity of the space itself), references the block references that contain it,
// the innermost first (nullptr when none; the caller releases it with acutRelRb).
int acedNEntSel(const ACHAR* prompt, ads_name entity, ads_point point, ads_point xform[4], resbuf** references);

// A selection set. mode: nullptr or "" asks (taking the pick-first set when there is one, which
// the selection uses up),
// "X" every entity of the drawing, hidden ones too (a program's scan), "A" what the user's "all"
// takes, "I" the pick-first set, "L" the last entity, "P" the previous selection,
// "W"/"C" the window or crossing of point1 and point2 (user coordinates), ":S" one answer only;
// a leading "_" is allowed, and ":K" (keywords of acedInitGet go to the keyword callback) and ":L"
// (entities on locked layers are left out, and the user is told how many were) as modifiers. The
// filter keeps only entities that pass it (see SelectionFilter).
// RTNORM with a new set; RTERROR when nothing was selected or the filter cannot be used; RTCAN.
int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter, ads_name set);
// The pick-first set: pickSet gets an RTPICKS buffer naming a new set, or nullptr when it is
// empty; gripSet (grips without selection) is always nullptr here.
int acedSSGetFirst(resbuf** gripSet, resbuf** pickSet);
// Makes the set the pick-first set; nullptr clears it.
int acedSSSetFirst(const ads_name pickSet, const ads_name unused);
int acedSSLength(const ads_name set, Adesk::Int32* length);
int acedSSLength(const ads_name set, long* length);
int acedSSName(const ads_name set, Adesk::Int32 index, ads_name entity);
int acedSSFree(const ads_name set);
// Adds an entity to a set; with set nullptr a new set is made (empty when entity is nullptr too).
int acedSSAdd(const ads_name entity, const ads_name set, ads_name result);
int acedSSDel(const ads_name entity, const ads_name set);
// RTNORM when the entity is in the set, RTERROR otherwise.
int acedSSMemb(const ads_name entity, const ads_name set);

// What a keyword typed at "Select objects:" does: the callback gets the keyword and answers
// entities to add (RTENAME or RTPICKS buffers, which the selection releases) or nullptr; the
// selection then goes on. Without a callback the selection ends with RTKWORD.
using SelectionKeywordCallback = resbuf* (*)(const ACHAR* keyword);
int acedSSSetKwordCallbackPtr(SelectionKeywordCallback callback);
int acedSSGetKwordCallbackPtr(SelectionKeywordCallback* callback);

// The entities selected by the host command that is running (ERASE, MOVE, COPY, grips, ...).
Acad::ErrorStatus acedGetCurrentSelectionSet(AcDbObjectIdArray& ids);
// This host's own: the entity is in that set, asked without copying the set (objects ask it in
// their notifications, once for each entity the command edits).
bool isInCurrentSelectionSet(AcDbObjectId id);
