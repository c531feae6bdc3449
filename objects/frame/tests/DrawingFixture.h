#pragma once
// A working drawing of its own for each test, with the command names it runs under and helpers to
// put entities into model space and read them back.
#include "QZTRDrawSpace.h"

#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/SystemVariables.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A line in the working drawing's model space: it stands in for any dependant of a position.
inline AcDbObjectId appendLine(const AcGePoint3d& from = AcGePoint3d(0, 0, 0),
                               const AcGePoint3d& to = AcGePoint3d(1, 0, 0))
{
    AcDbObjectId id;
    EXPECT_TRUE(appendToModelSpace(id, new AcDbLine(from, to), true));
    return id;
}

// A drawing space of 1:20 in centimetres whose x axis points along the world's y axis, in model
// space.
inline AcDbObjectId appendTurnedDrawSpace()
{
    auto* space = new QZTRDrawSpace();
    space->setScale(20);
    space->setUnit(10);
    space->setXAxis(AcGeVector3d(0, 1, 0));
    space->setYAxis(AcGeVector3d(-1, 0, 0));
    AcDbObjectId id;
    EXPECT_TRUE(appendToModelSpace(id, space, true));
    return id;
}

class DrawingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        runCommand(L"");
    }

    void TearDown() override
    {
        runCommand(L"");
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    static void runCommand(const wchar_t* names)
    {
        SystemVariables::instance().setValue(L"CMDNAMES", std::wstring(names));
    }

    // A file of this test's own in the temp folder: tests run side by side, in several builds at
    // once, and tests of one name stand in several suites.
    static std::filesystem::path testFile(const char* suffix)
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::temp_directory_path() /
               ("kobar_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name() + suffix);
    }

    static std::vector<char> bytesOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Saves the drawing to the file and makes the drawing read from it the working one; the ids
    // are mapped to the same objects in the drawing read.
    void reopenFrom(const std::filesystem::path& file, AcDbObjectIdArray* ids = nullptr)
    {
        ASSERT_EQ(db_->saveAs(file.wstring().c_str()), Acad::eOk);
        auto reopened = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(reopened->readDwgFile(file.wstring().c_str()), Acad::eOk);
        for (int i = 0; ids != nullptr && i < ids->length(); ++i) {
            AcDbObjectId found;
            reopened->getAcDbObjectId(found, false, (*ids)[i].handle());
            (*ids)[i] = found;
        }
        acdbHostApplicationServices()->setWorkingDatabase(reopened.get());
        db_ = std::move(reopened);
    }

    // The same through a file that is removed again.
    void reopen(AcDbObjectIdArray* ids = nullptr)
    {
        const std::filesystem::path file = testFile(".kdw");
        reopenFrom(file, ids);
        std::filesystem::remove(file);
    }

    static AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbObjectId id;
        EXPECT_TRUE(appendToModelSpace(id, entity, true));
        return id;
    }

    static bool isErased(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
        return object.openStatus() == Acad::eOk && object->isErased();
    }

    std::unique_ptr<AcDbDatabase> db_;
};
