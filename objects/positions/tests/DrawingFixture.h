#pragma once
// A working drawing of its own for each test, with the command names it runs under and helpers to
// put entities into model space and read them back.
#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/SystemVariables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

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

    // Saves the drawing and opens it again as the working drawing.
    void reopen()
    {
        // Tests run side by side: each saves under its own name.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto path = std::filesystem::temp_directory_path() /
                          (std::string("kobar_") + test->test_suite_name() + "_" + test->name() + ".kdw");
        ASSERT_EQ(db_->saveAs(path.wstring().c_str()), Acad::eOk);
        auto reopened = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(reopened->readDwgFile(path.wstring().c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(reopened.get());
        db_ = std::move(reopened);
        std::filesystem::remove(path);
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
