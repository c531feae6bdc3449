#pragma once
// The block-record work of the bending schedule: its anonymous records, and the lines and texts
// its table and sketches are made of.
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

#include <memory>

class AcDbBlockTableRecord;
class AcDbLine;
class AcDbText;

// A new block record of that name ("*S": a new anonymous one) with its origin at (0,0,0) in the
// working drawing; null when the block table cannot be opened.
AcDbObjectId createBlockRecord(const CString& name);
// Erases an anonymous record and the table in it; named records are the user's and stay.
void eraseAnonymousBlockRecord(AcDbObjectId recordId);
// Appends a copy of every entity of the source to the target; false when either cannot be opened.
bool copyBlockEntities(AcDbObjectId sourceId, AcDbObjectId targetId);

// A line or text of a table, ByLayer, in no drawing yet.
std::unique_ptr<AcDbLine> makeLine(const AcGePoint3d& from, const AcGePoint3d& to, AcDbObjectId layerId);
std::unique_ptr<AcDbText> makeText(const AcGePoint3d& point, const CString& text, AcDbObjectId layerId,
                                   AcDbObjectId styleId, double height, AcDb::TextHorzMode horizontal,
                                   AcDb::TextVertMode vertical, double rotation = 0.0);
