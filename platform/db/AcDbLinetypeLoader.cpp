/*
 * Copies linetype definitions from a file into a drawing's linetype table. The file is found and
 * parsed, and the wanted definitions are chosen, before the table is opened for writing, so a bad
 * name or file changes nothing. Each chosen definition then becomes a new table record.
 */
#include "db/AcDbLinetypeLoader.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbLinetypeTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/LinetypeFile.h"
#include "db/SupportFiles.h"
#include "win/FindFile.h"

#include <string_view>
#include <vector>

namespace {

Acad::ErrorStatus addLinetype(AcDbLinetypeTable* table, const LinetypeDefinition& definition)
{
    AcDbObjectPointer<AcDbLinetypeTableRecord> record;
    record.create();
    Acad::ErrorStatus status = record->setName(definition.name.c_str());
    if (status != Acad::eOk)
        return status;
    record->setComments(definition.description.c_str());
    // The count has to be set before the lengths, because setDashLengthAt refuses an index beyond
    // it.
    record->setNumDashes(static_cast<int>(definition.dashes.size()));
    for (size_t i = 0; i < definition.dashes.size(); ++i)
        record->setDashLengthAt(static_cast<int>(i), definition.dashes[i]);
    record->setPatternLength(definition.patternLength());
    return table->add(record.object());
}

} // namespace

Acad::ErrorStatus acdbLoadLineTypeFile(AcDbDatabase* db, const ACHAR* name, const ACHAR* fileName)
{
    if (db == nullptr)
        return Acad::eNoDatabase;
    if (name == nullptr || fileName == nullptr)
        return Acad::eInvalidInput;
    const std::filesystem::path path = findSupportFile(fileName, db);
    if (path.empty())
        return Acad::eFileNotFound;
    LinetypeFile file;
    Acad::ErrorStatus status = file.load(path);
    if (status != Acad::eOk)
        return status;

    const bool isPattern = std::wstring_view(name).find_first_of(L"*?") != std::wstring_view::npos;
    // These are pointers and not copies, so `file` has to stay alive until the last record is
    // added.
    std::vector<const LinetypeDefinition*> wanted;
    if (isPattern) {
        for (const LinetypeDefinition& definition : file.definitions())
            if (matchesFilePattern(definition.name, name))
                wanted.push_back(&definition);
    } else if (const LinetypeDefinition* definition = file.find(name)) {
        wanted.push_back(definition);
    } else {
        return file.isDamaged(name) ? Acad::eInvalidInput : Acad::eKeyNotFound;
    }
    if (wanted.empty())
        return Acad::eKeyNotFound;

    AcDbObjectPointer<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return table.openStatus();
    for (const LinetypeDefinition* definition : wanted) {
        // A single name that exists is an error, while a pattern skips it: if three linetypes
        // match and one is present, two are added and the result is eOk.
        if (table->has(definition->name.c_str())) {
            if (!isPattern)
                return Acad::eDuplicateRecord;
            continue;
        }
        // Stops at the first failure; records added before it stay in the table.
        if ((status = addLinetype(table.object(), *definition)) != Acad::eOk)
            return status;
    }
    return Acad::eOk;
}
