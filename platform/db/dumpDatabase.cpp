/*
 * Writes a database as text through a single DumpFiler, which gathers the header values and then
 * the objects. The stubs' handle order fixes the order of the output.
 */
#include "db/dumpDatabase.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbObject.h"
#include "db/AcDbObjectState.h"
#include "db/AcDbProxyEntity.h"
#include "db/AcDbProxyObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/DumpFiler.h"
#include "rx/AcRxClass.h"
#include "win/Utf8.h"

namespace {
// A proxy is named by its wrapper and the class it stands in for, so that proxies of different
// classes can be told apart.
std::string className(const AcDbObject* object)
{
    if (const auto* proxy = AcDbProxyObject::cast(object))
        return "AcDbProxyObject(" + toUtf8(proxy->originalClassName()) + ")";
    if (const auto* proxy = AcDbProxyEntity::cast(object))
        return "AcDbProxyEntity(" + toUtf8(proxy->originalClassName()) + ")";
    return toUtf8(object->isA()->name());
}
} // namespace

std::string dumpDatabase(AcDbDatabase* database)
{
    DatabaseCore& core = database->core();
    DumpFiler filer(database);
    filer.line("HEADER");
    core.header().dumpTo(&filer);
    for (AcDbStub* stub : core.filledStubsInHandleOrder()) {
        // A stub may have no object in memory; it is skipped just as an erased one is.
        AcDbObject* object = core.resident(stub);
        if (object == nullptr || object->isErased())
            continue;
        filer.line("OBJECT " + toUtf8(stub->handle.text()) + " " + className(object) + " owner " +
                   filer.idText(object->ownerId()));
        // Held for the whole of dwgOut and ended before the next object's turn.
        const AcDbObjectState::Filing filing(object);
        object->dwgOut(&filer);
    }
    return filer.text();
}
