#pragma once
// What the test commands ask and build alike.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint2d.h"
#include "rx/Adesk.h"

#include <string>
#include <vector>

class AcDbEntity;
class QZTRPosHeraus;

// The picked entity's id; null when nothing was picked.
AcDbObjectId pickEntity(const ACHAR* prompt);
// The object of the handle typed in hexadecimal, erased ones too; null for none.
AcDbObjectId askHandle();
// Points until Enter.
std::vector<AcGePoint2d> askPoints(const ACHAR* prompt);
// Appends the entity to the current space (the layout's paper space while a layout is current)
// and closes it; the entity is deleted when it could not be appended.
AcDbObjectId appendToCurrentSpace(AcDbEntity* entity);
// A bar shape through the bar's points with its hook vertices on the bar's ends, as the creation
// commands make it before the hooks are laid out.
QZTRPosHeraus* newBarShape(const std::vector<AcGePoint2d>& bar);
// Such a shape of the diameter in model space with its real outline, open for write for the caller
// to close; null when it could not be appended.
QZTRPosHeraus* appendBarShape(const std::vector<AcGePoint2d>& bar, int diameter);
// The handle in hexadecimal, as the commands print it.
std::wstring handleOf(AcDbObjectId id);
// "<what> <handle> made."
void printMade(const ACHAR* what, AcDbObjectId id);
