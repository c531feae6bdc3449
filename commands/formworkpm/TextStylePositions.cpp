/*
 * Numbers the text styles of the working database by walking its text-style table afresh on each
 * call. One walker steps through the table and hands each id with a running position to a
 * callback, which decides whether to go on. Counting and both lookups share it, so their positions
 * agree while the table is unchanged.
 */
#include "TextStylePositions.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSymbolTableIterator.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbTextStyleTableRecord.h"

#include <memory>

namespace {

// Calls visit(position, id) for each style until it answers false.
template <class Visit> void walkTextStyles(Visit visit)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return;
    AcDbObjectPointer<AcDbTextStyleTable> table(database->textStyleTableId(), AcDb::kForRead);
    AcDbSymbolTableIterator* rawIterator = nullptr;
    if (table.openStatus() != Acad::eOk || table->newIterator(rawIterator) != Acad::eOk)
        return;
    // The caller owns what newIterator returns, so it is deleted on the early return too.
    std::unique_ptr<AcDbSymbolTableIterator> iterator(rawIterator);
    LONG position = 0;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        // The position advances only for a record whose id was read, so positions have no gaps.
        if (iterator->getRecordId(id) == Acad::eOk && !visit(position++, id))
            return;
    }
}

} // namespace

LONG textStyleCount()
{
    LONG count = 0;
    walkTextStyles([&](LONG, AcDbObjectId) {
        ++count;
        return true;
    });
    return count;
}

AcDbObjectId textStyleAt(LONG position)
{
    AcDbObjectId found;
    walkTextStyles([&](LONG at, AcDbObjectId id) {
        if (at == position)
            found = id;
        // For position 2 the walk passes 0 and 1, stores at 2 and stops; a negative position stops
        // at the first style with a null id.
        return at < position;
    });
    return found;
}

CString textStyleName(LONG position)
{
    CString name;
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(textStyleAt(position), AcDb::kForRead);
    if (style.openStatus() == Acad::eOk)
        style->getName(name);
    return name;
}

LONG textStylePosition(AcDbObjectId styleId)
{
    LONG found = 0;
    walkTextStyles([&](LONG at, AcDbObjectId id) {
        if (id == styleId)
            found = at;
        return id != styleId;
    });
    return found;
}
