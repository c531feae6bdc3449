/*
 * Gives each notification an empty body, so a derived reactor overrides just those it wants to
 * hear.
 */
#include "db/AcDbObjectReactor.h"

#include "rx/AcRxClass.h"

// The two nulls stand where AcDbPlotSettings passes its constructor and its name; this class
// supplies neither.
ACRX_BUILTIN_DEFINE_MEMBERS(AcDbObjectReactor, AcRxObject, nullptr, nullptr)

void AcDbObjectReactor::cancelled(const AcDbObject*) {}
void AcDbObjectReactor::copied(const AcDbObject*, const AcDbObject*) {}
void AcDbObjectReactor::erased(const AcDbObject*, Adesk::Boolean) {}
void AcDbObjectReactor::goodbye(const AcDbObject*) {}
void AcDbObjectReactor::openedForModify(const AcDbObject*) {}
void AcDbObjectReactor::modified(const AcDbObject*) {}
void AcDbObjectReactor::modifiedXData(const AcDbObject*) {}
void AcDbObjectReactor::modifyUndone(const AcDbObject*) {}
void AcDbObjectReactor::unappended(const AcDbObject*) {}
void AcDbObjectReactor::reappended(const AcDbObject*) {}
void AcDbObjectReactor::objectClosed(AcDbObjectId) {}
