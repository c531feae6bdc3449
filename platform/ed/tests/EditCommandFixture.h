/*
 * Gives tests of editing commands a working drawing, a way to run scripts on it and helpers that
 * fill and read its model space. A script goes through the input queue to the command runner, and
 * its effects are read back from the database that working() names. That pointer is shared by the
 * whole process, so a test that switches to another database must switch back before the other one
 * is destroyed. Objects a test has opened should be closed again before a script needs to change
 * them.
 */
#pragma once
#include "EditCommandTestEntity.h"
#include "EditorFixture.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSortentsTable.h"
#include "ed/InputParsing.h"
#include "ed/TransientGraphics.h"
#include "ed/builtin/HostCommands.h"
#include "db/BlockEntities.h"
#include "ed/commands/HostClipboard.h"
#include "ed/commands/HostEditingCommands.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A new drawing as the working database, the host's commands registered, and scripts run as the
// host runs them: a line names a command, the lines after it answer its prompts.
class EditCommandFixture : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        registerHostCommands();
        registerHostEditingCommands();
        drawing_ = std::make_unique<AcDbDatabase>();
        work(drawing_.get());
        TransientGraphics::instance().reset();
        EditCommandTestEntity::events().clear();
    }
    void TearDown() override
    {
        // The working pointer is cleared before drawing_ is destroyed, so working() never names a
        // dead database. The base class, set up first, is torn down last.
        CommandRunner::instance().reset();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        HostClipboard::instance().clear();
        TransientGraphics::instance().reset();
        EditCommandTestEntity::events().clear();
        drawing_.reset();
        EditorFixture::TearDown();
    }

    // A selection answer that takes everything drawn in the model space of the tests.
    static constexpr const wchar_t* kEverything = L"crossing -1000,-1000 1000,1000";

    static void work(AcDbDatabase* database) { acdbHostApplicationServices()->setWorkingDatabase(database); }
    static AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

    static void script(std::initializer_list<const wchar_t*> lines)
    {
        answers(lines);
        // A command takes its answers from the queue while it runs, so this loop sees only the
        // lines that no prompt asked for and runs them as commands. Blank ones are skipped, so
        // spare empty answers do no harm.
        while (std::optional<InputItem> item = InputQueue::instance().take())
            if (!trimmed(item->text).empty())
                CommandRunner::instance().runTyped(*item);
    }

    // Appends to the model space of the working database.
    static AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(working()->rootObjectId(AcDbDatabase::kModelSpace),
                                                      AcDb::kForWrite);
        AcDbObjectId id;
        // The database owns the entity from here on. It is still open after the append, so it is
        // closed here, and the caller keeps only the id.
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        return id;
    }
    static AcDbObjectIdArray modelSpace()
    {
        return entitiesOfBlock(working()->rootObjectId(AcDbDatabase::kModelSpace));
    }
    static bool isErased(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        // The last argument opens erased objects too; without it, an erased id would fail to open
        // instead of being reported as erased.
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
        const bool erased = object->isErased();
        object->close();
        return erased;
    }
    static std::wstring handleOf(AcDbObjectId id)
    {
        // A 64-bit handle has at most 16 hexadecimal digits, which fit here with the closing null.
        ACHAR text[20] = L"";
        id.handle().getIntoAsciiBuffer(text);
        return text;
    }

    // The model space's draw-order table, made as modules make it (in the block's extension
    // dictionary under "ACAD_SORTENTS") when it has none, open for write while change runs.
    static void withDrawOrderTable(const std::function<void(AcDbSortentsTable&)>& change)
    {
        const AcDbObjectId modelSpace = working()->rootObjectId(AcDbDatabase::kModelSpace);
        AcDbObjectId tableId;
        {
            AcDbObjectPointer<AcDbBlockTableRecord> block(modelSpace, AcDb::kForWrite);
            // A block has no extension dictionary until one is created for it.
            if (block->extensionDictionary().isNull()) {
                ASSERT_EQ(block->createExtensionDictionary(), Acad::eOk);
            }
            AcDbObjectPointer<AcDbDictionary> dictionary(block->extensionDictionary(), AcDb::kForWrite);
            // Either call fills tableId: getAt when the table exists, setAt when it is new.
            if (dictionary->getAt(L"ACAD_SORTENTS", tableId) != Acad::eOk) {
                auto* table = new AcDbSortentsTable();
                // The table has to know the block whose entities it orders.
                table->setBlockId(modelSpace);
                ASSERT_EQ(dictionary->setAt(L"ACAD_SORTENTS", table, tableId), Acad::eOk);
                table->close();
            }
        }
        // The block and its dictionary are closed by now, so the change runs with the table alone
        // held open by this function.
        AcDbObjectPointer<AcDbSortentsTable> table(tableId, AcDb::kForWrite);
        change(*table.object());
    }

    static std::vector<std::wstring> handlesOf(const AcDbObjectIdArray& ids)
    {
        std::vector<std::wstring> handles;
        for (const AcDbObjectId& id : ids)
            handles.push_back(handleOf(id));
        // Handles as text compare with == and can be read in a failure message.
        return handles;
    }

    std::unique_ptr<AcDbDatabase> drawing_;
};

// Compares points within a millionth.
inline void expectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}
