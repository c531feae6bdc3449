#pragma once
// A drawing for special-shape tests: the classes registered, a new drawing as the working
// database, the running command set through CMDNAMES, and save-and-open of the drawing.
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRDivVerlegtReact.h"
#include "QZTRDrawSpace.h"

#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

class SpecialShapeFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The platform registers its own classes on first use: the parents must be there before
        // the hierarchy is built.
        AcDbPolyline::desc();
        QZTRDivHeraus::rxInit();
        QZTRDivHerausReact::rxInit();
        QZTRDivVerlegt::rxInit();
        QZTRDivVerlegtReact::rxInit();
        QZTRDrawSpace::rxInit();
        acrxBuildClassHierarchy();
    }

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

    static AcDbObjectId appendLine(const AcGePoint3d& from = AcGePoint3d(0, 0, 0),
                                   const AcGePoint3d& to = AcGePoint3d(1, 0, 0))
    {
        AcDbObjectId id;
        EXPECT_TRUE(appendToModelSpace(id, new AcDbLine(from, to), true));
        return id;
    }

    static AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbObjectId id;
        EXPECT_TRUE(appendToModelSpace(id, entity, true));
        return id;
    }

    std::filesystem::path drawingPath(const char* name) const
    {
        return std::filesystem::temp_directory_path() /
               (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + name);
    }

    static std::vector<char> bytesOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Saves, opens the file as the working drawing and saves it again: the second file must be the
    // same bytes.
    void reopen()
    {
        const auto first = drawingPath(".kdw");
        const auto second = drawingPath("-again.kdw");
        ASSERT_EQ(db_->saveAs(first.wstring().c_str()), Acad::eOk);
        auto reopened = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(reopened->readDwgFile(first.wstring().c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(reopened.get());
        db_ = std::move(reopened);
        ASSERT_EQ(db_->saveAs(second.wstring().c_str()), Acad::eOk);
        EXPECT_EQ(bytesOf(first), bytesOf(second));
        std::filesystem::remove(first);
        std::filesystem::remove(second);
    }

    AcDbObjectId idOf(const AcDbHandle& handle) const
    {
        AcDbObjectId id;
        EXPECT_EQ(db_->getAcDbObjectId(id, false, handle), Acad::eOk);
        return id;
    }

    std::unique_ptr<AcDbDatabase> db_;
};
