#pragma once
// Shared by the symbol table, layout and viewport tests: a drawing saved to a folder of its own
// and read back, and the working database set for the calls that use it.
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSymbolTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

class DrawingRoundTrip {
public:
    DrawingRoundTrip()
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kobar-tables-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~DrawingRoundTrip() { std::filesystem::remove_all(folder_); }
    DrawingRoundTrip(const DrawingRoundTrip&) = delete;
    DrawingRoundTrip& operator=(const DrawingRoundTrip&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // Saves the drawing and reads it into a new database.
    std::unique_ptr<AcDbDatabase> reopen(AcDbDatabase& db)
    {
        const std::filesystem::path file = folder_ / ("drawing" + std::to_string(++saves_) + ".kdw");
        EXPECT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk)
            << std::string(db.lastFileError().begin(), db.lastFileError().end());
        auto reopened = std::make_unique<AcDbDatabase>(false);
        const Acad::ErrorStatus status = reopened->readDwgFile(file.wstring().c_str());
        EXPECT_EQ(status, Acad::eOk) << std::string(reopened->lastFileError().begin(), reopened->lastFileError().end());
        return reopened;
    }

private:
    std::filesystem::path folder_;
    int saves_ = 0;
};

// Makes the database the working one for the scope.
class WorkingDatabase {
public:
    explicit WorkingDatabase(AcDbDatabase* db) : previous_(acdbHostApplicationServices()->workingDatabase())
    {
        acdbHostApplicationServices()->setWorkingDatabase(db);
    }
    ~WorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }
    WorkingDatabase(const WorkingDatabase&) = delete;
    WorkingDatabase& operator=(const WorkingDatabase&) = delete;

private:
    AcDbDatabase* previous_;
};

// The id of the record of that name in a table of the database; null when there is none.
inline AcDbObjectId recordIdIn(AcDbObjectId tableId, const ACHAR* name)
{
    AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForRead);
    AcDbObjectId id;
    if (table.openStatus() == Acad::eOk)
        table->getAt(name, id);
    return id;
}

// The name of a symbol table record, erased or not; empty when it cannot be opened.
inline std::wstring recordName(AcDbObjectId recordId)
{
    AcDbObjectPointer<AcDbSymbolTableRecord> record(recordId, AcDb::kForRead, true);
    const ACHAR* name = nullptr;
    if (record.openStatus() != Acad::eOk || record->getName(name) != Acad::eOk)
        return {};
    return name;
}

// A new layer of that name in the database.
inline AcDbObjectId addLayer(AcDbDatabase& db, const ACHAR* name)
{
    AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbLayerTableRecord> layer;
    layer.create();
    layer->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, layer.object()), Acad::eOk);
    return id;
}
