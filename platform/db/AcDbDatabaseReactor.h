#pragma once
#include "rx/AcRxObject.h"

class AcDbDatabase;
class AcDbObject;

// Hears what happens to the objects of one database. The defaults do nothing.
class AcDbDatabaseReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor);

    virtual void objectAppended(const AcDbDatabase* database, const AcDbObject* object);
    // An append taken back by undo, and given again by an undo of that undo.
    virtual void objectUnAppended(const AcDbDatabase* database, const AcDbObject* object);
    virtual void objectReAppended(const AcDbDatabase* database, const AcDbObject* object);
    virtual void objectOpenedForModify(const AcDbDatabase* database, const AcDbObject* object);
    virtual void objectModified(const AcDbDatabase* database, const AcDbObject* object);
    virtual void objectErased(const AcDbDatabase* database, const AcDbObject* object, Adesk::Boolean erased = true);
    virtual void headerSysVarWillChange(const AcDbDatabase* database, const ACHAR* name);
    virtual void headerSysVarChanged(const AcDbDatabase* database, const ACHAR* name, Adesk::Boolean success);
    virtual void goodbye(const AcDbDatabase* database);
};
