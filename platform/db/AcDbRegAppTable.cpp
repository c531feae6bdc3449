/*
 * Adds an application name to the working database's table, which stays open for read unless the
 * name is missing.
 */
#include "db/AcDbRegAppTable.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, ACRX_CONSTRUCTOR(AcDbRegAppTable), nullptr)

int acdbRegApp(const ACHAR* appName)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr || appName == nullptr)
        return RTERROR;
    AcDbObjectPointer<AcDbRegAppTable> table(db->regAppTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return RTERROR;
    if (table->has(appName))
        return RTNORM;
    // Write access is asked for only now, so registering a known name again changes nothing.
    if (table->upgradeOpen() != Acad::eOk)
        return RTERROR;
    auto* record = new AcDbRegAppTableRecord();
    // Until add succeeds the record belongs to this function; afterwards the database owns it and
    // it is closed, not deleted.
    if (record->setName(appName) != Acad::eOk || table->add(record) != Acad::eOk) {
        delete record;
        return RTERROR;
    }
    record->close();
    return RTNORM;
}
