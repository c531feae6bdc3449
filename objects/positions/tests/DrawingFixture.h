#pragma once
// A working drawing of its own for each test, with the command names it runs under and helpers to
// put entities into model space and read them back.
#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/SystemVariables.h"

#include <gtest/gtest.h>

#include <memory>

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
