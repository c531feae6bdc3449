// BLOCK and WBLOCK: a selection made a block of the drawing by a deep clone in the block context,
// or written to a new drawing file by a wblock clone (a block or the whole drawing too). The host
// has no dialogs of its own, so BLOCK and WBLOCK ask at the command line as their "-" forms do.
// An object that declines the clone (one that belongs to its drawing alone) stays in the drawing
// whatever the user chose for the objects, and the command line says how many did.
#include "ap/AcApDocManager.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "db/BlockNames.h"
#include "db/DatabaseDeepClone.h"
#include "db/DrawingFileName.h"
#include "db/SymbolName.h"
#include "ed/CommandRunner.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DrawingBlocks.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"
#include "ed/commands/EntityCopies.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What becomes of the objects that went into the block or file.
enum class Keep { kRetain, kConvert, kDelete };

AcDbDatabase* working()
{
    return acdbHostApplicationServices()->workingDatabase();
}

void fail(const std::wstring& message)
{
    Transcript::instance().line(message);
    CommandRunner::instance().noteFailed();
}

// WBLOCK did not write the file it was asked for.
void failToWrite(const std::wstring& message)
{
    noteUnwrittenFile(message);
    fail(message);
}

std::optional<Keep> askKeep()
{
    const CommandAnswer answer =
        askKeyword(L"\nKeep the objects [Retain/Convert to block/Delete] <Delete>: ", L"Retain Convert Delete");
    if (answer.status == RTNONE)
        return Keep::kDelete;
    if (answer.status != RTKWORD) {
        CommandInput::answered(answer.status);
        return std::nullopt;
    }
    return answer.text == L"Retain" ? Keep::kRetain : answer.text == L"Convert" ? Keep::kConvert : Keep::kDelete;
}

// The base point and the objects of a new block or drawing. False when the user gave none.
bool askBaseAndObjects(AcGePoint3d& base, AcDbObjectIdArray& ids)
{
    acedInitGet(RSG_NONULL, nullptr);
    return CommandInput::answered(CommandInput::getPoint(L"\nSpecify insertion base point: ", base)) &&
           CommandSelection::select(ids) == RTNORM;
}

void reportDeclined(int declined, const std::wstring& where)
{
    if (declined > 0)
        Transcript::instance().line(std::to_wstring(declined) + (declined == 1 ? L" object was" : L" objects were") +
                                    L" not " + where + L".");
}

// The sources that went into the block or file are erased, and with Convert a reference to the
// block takes their place.
void keepSources(Keep keep, const AcDbObjectIdArray& taken, const AcGePoint3d& base, AcDbObjectId blockId)
{
    if (keep == Keep::kRetain)
        return;
    DraggedEdits::erasing(taken).apply(L"erased");
    if (keep == Keep::kConvert && !blockId.isNull() && addBlockReference(base, blockId).isNull())
        fail(L"The block reference could not be added.");
}

// A name a new block may take: no layout's, no anonymous one.
bool isBlockName(const std::wstring& name)
{
    return isValidSymbolName(name) && !isLayoutBlockName(name) && !isAnonymousBlockName(name);
}

// A new block of that name; null when the table refused it.
AcDbObjectId newBlock(AcDbDatabase* database, const std::wstring& name, const AcGePoint3d& base)
{
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    auto* block = new AcDbBlockTableRecord();
    block->setName(name.c_str());
    block->setOrigin(base);
    AcDbObjectId blockId;
    if (table->add(blockId, block) != Acad::eOk) {
        delete block;
        return AcDbObjectId::kNull;
    }
    block->close();
    return blockId;
}

// The block's name; a name in use only when the user redefines that block. Empty when the user
// gave none.
std::optional<std::wstring> askBlockName(AcDbDatabase* database)
{
    for (;;) {
        const CommandAnswer name = askText(L"\nEnter block name: ", true);
        if (!CommandInput::answered(name.status) || name.text.empty())
            return std::nullopt;
        if (!isBlockName(name.text)) {
            Transcript::instance().line(L"Invalid block name.");
            continue;
        }
        if (blockNamed(database, name.text).isNull() ||
            askYes(L"\nBlock \"" + name.text + L"\" already exists. Redefine it?"))
            return name.text;
        return std::nullopt;
    }
}

// The output file of WBLOCK, with the drawing extension, as an absolute path; none when the user
// gave none or does not want an existing file replaced.
std::optional<std::filesystem::path> askOutputFile(AcDbDatabase* database)
{
    const CommandAnswer name = askFileName(L"\nEnter name of output file: ");
    if (!CommandInput::answered(name.status) || name.text.empty())
        return std::nullopt;
    const std::optional<std::wstring> fileName = writableDrawingFileName(name.text);
    if (!fileName)
        return std::nullopt;
    const std::wstring file = documentFilePath(*fileName);
    if (!pathFromText(file).is_absolute()) {
        failToWrite(L"Invalid file name \"" + name.text + L"\".");
        return std::nullopt;
    }
    if (const AcApDocument* holder = acDocManager->documentOfFile(file.c_str())) {
        failToWrite(holder->database() == database ? L"The drawing cannot be written over its own file."
                                                   : file + L" is open in another window; it was not replaced.");
        return std::nullopt;
    }
    if (!mayWriteOverFile(file))
        return std::nullopt;
    return pathFromText(file);
}

bool saveOutput(AcDbDatabase& output, const std::filesystem::path& file)
{
    if (output.saveAs(pathText(file).c_str()) != Acad::eOk) {
        fail(L"Cannot write \"" + pathText(file) + L"\": " + output.lastFileError());
        return false;
    }
    Transcript::instance().line(L"Wrote " + pathText(file) + L".");
    return true;
}

// What the whole drawing holds: the entities of every block, those of the layouts among them.
AcDbObjectIdArray entitiesOfEveryBlock(AcDbDatabase* database)
{
    std::vector<AcDbObjectId> blocks;
    {
        AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
        if (table.openStatus() != Acad::eOk)
            return {};
        blocks = table->recordIds();
    }
    AcDbObjectIdArray entities;
    for (const AcDbObjectId& blockId : blocks)
        if (!blockId.isErased())
            entities.append(entitiesOfBlock(blockId));
    return entities;
}

// WBLOCK's Convert: the written drawing becomes a block of the file's name, unless the drawing
// has a block of that name already, which is left as it is.
AcDbObjectId blockOfWrittenDrawing(AcDbDatabase* database, AcDbDatabase& output, const std::filesystem::path& file)
{
    const std::wstring name = drawingNameOfPath(pathText(file));
    if (!blockNamed(database, name).isNull()) {
        Transcript::instance().line(L"Block \"" + name + L"\" already exists; the objects stay as they are.");
        return AcDbObjectId::kNull;
    }
    AcDbObjectId blockId;
    if (database->insert(blockId, name.c_str(), &output) != Acad::eOk)
        return AcDbObjectId::kNull;
    return blockId;
}

// A selection written to the file; the objects kept as the user chose.
void writeSelection(AcDbDatabase* database, const std::filesystem::path& file)
{
    AcGePoint3d base;
    AcDbObjectIdArray ids;
    if (!askBaseAndObjects(base, ids))
        return;
    const std::optional<Keep> keep = askKeep();
    if (!keep)
        return;
    AcDbDatabase* written = nullptr;
    AcDbIdMapping idMap;
    const Acad::ErrorStatus status = database->wblock(written, ids, base, idMap);
    const std::unique_ptr<AcDbDatabase> output(written);
    if (status != Acad::eOk) {
        failToWrite(L"The objects could not be written (error " + std::to_wstring(static_cast<int>(status)) + L").");
        return;
    }
    const CloneOutcome outcome = cloneOutcome(ids, idMap);
    reportDeclined(outcome.declined, L"written to the file");
    if (!saveOutput(*output, file))
        return;
    if (*keep == Keep::kConvert) {
        const AcDbObjectId blockId = blockOfWrittenDrawing(database, *output, file);
        if (!blockId.isNull())
            keepSources(Keep::kConvert, outcome.taken, base, blockId);
        return;
    }
    keepSources(*keep, outcome.taken, base, AcDbObjectId::kNull);
}

} // namespace

void EditingCommands::block()
{
    AcDbDatabase* database = working();
    if (database == nullptr)
        return;
    const std::optional<std::wstring> name = askBlockName(database);
    AcGePoint3d base;
    AcDbObjectIdArray ids;
    if (!name || !askBaseAndObjects(base, ids))
        return;
    const AcDbObjectId existing = blockNamed(database, *name);
    for (const AcDbObjectId& id : ids)
        if (!existing.isNull() && referencesBlock(id, existing)) {
            fail(L"Block \"" + *name + L"\" references itself.");
            return;
        }
    const std::optional<Keep> keep = askKeep();
    if (!keep)
        return;
    // A redefined block gives up what it held only once the new content is in: a failed clone
    // leaves it as it was.
    const AcDbObjectIdArray replaced = existing.isNull() ? AcDbObjectIdArray() : entitiesOfBlock(existing);
    const AcDbObjectId blockId = existing.isNull() ? newBlock(database, *name, base) : existing;
    if (blockId.isNull()) {
        fail(L"Block \"" + *name + L"\" could not be made.");
        return;
    }
    AcDbIdMapping idMap;
    idMap.setDeepCloneContext(AcDb::kDcBlock);
    const Acad::ErrorStatus status = database->deepCloneObjects(ids, blockId, idMap);
    if (status != Acad::eOk) {
        fail(L"The objects could not be added to the block (error " + std::to_wstring(static_cast<int>(status)) +
             L").");
        return;
    }
    if (!existing.isNull()) {
        eraseEntities(replaced);
        AcDbObjectPointer<AcDbBlockTableRecord> block(existing, AcDb::kForWrite);
        if (block.openStatus() == Acad::eOk)
            block->setOrigin(base);
    }
    const CloneOutcome outcome = cloneOutcome(ids, idMap);
    reportDeclined(outcome.declined, L"added to the block");
    keepSources(*keep, outcome.taken, base, blockId);
}

void EditingCommands::wblock()
{
    const FileBeingWritten writing;
    AcDbDatabase* database = working();
    if (database == nullptr)
        return;
    const std::optional<std::filesystem::path> file = askOutputFile(database);
    if (!file)
        return;
    const CommandAnswer what = askText(
        L"\nEnter name of existing block or [= (block=output file)/* (whole drawing)] <define new drawing>: ", true);
    if (!CommandInput::answered(what.status))
        return;
    if (what.text.empty()) {
        writeSelection(database, *file);
        return;
    }
    AcDbDatabase* written = nullptr;
    AcDbIdMapping idMap;
    AcDbObjectIdArray sources;
    Acad::ErrorStatus status = Acad::eOk;
    if (what.text == L"*") {
        sources = entitiesOfEveryBlock(database);
        status = wblockDrawing(database, written, idMap);
    } else {
        const std::wstring name = what.text == L"=" ? drawingNameOfPath(pathText(*file)) : what.text;
        const AcDbObjectId blockId = blockNamed(database, name);
        if (blockId.isNull() || isLayoutBlockName(name)) {
            failToWrite(L"Block \"" + name + L"\" not found.");
            return;
        }
        sources = entitiesOfBlock(blockId);
        status = wblockBlock(database, written, blockId, idMap);
    }
    const std::unique_ptr<AcDbDatabase> output(written);
    if (status != Acad::eOk) {
        failToWrite(L"The drawing could not be written (error " + std::to_wstring(static_cast<int>(status)) + L").");
        return;
    }
    reportDeclined(cloneOutcome(sources, idMap).declined, L"written to the file");
    saveOutput(*output, *file);
}
