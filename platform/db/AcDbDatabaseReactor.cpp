/*
 * Gives every notification an empty body, so a derived reactor overrides just the events it cares
 * about and a sender can call any of them unconditionally. The class is registered without a
 * constructor, so it cannot be created through its runtime class.
 */
#include "db/AcDbDatabaseReactor.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject, nullptr, nullptr)

void AcDbDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectUnAppended(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectReAppended(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean) {}
void AcDbDatabaseReactor::headerSysVarWillChange(const AcDbDatabase*, const ACHAR*) {}
void AcDbDatabaseReactor::headerSysVarChanged(const AcDbDatabase*, const ACHAR*, Adesk::Boolean) {}
void AcDbDatabaseReactor::goodbye(const AcDbDatabase*) {}
