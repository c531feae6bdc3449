#pragma once
// A drawing with bar shapes and their segment labels: the classes registered, a new drawing as the
// working database, the running command set through CMDNAMES, saving and opening it again.
#include "BarShapeFixtures.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosLaufmeter.h"

#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

class ShapeDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The platform registers its own classes on first use: the parents must be there before
        // the hierarchy is built.
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        QZTRPosLaenge::rxInit();
        QZTRPosLaufmeter::rxInit();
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

    // A shape in model space with one label per segment, closed.
    static AcDbObjectId appendShape(const std::vector<BarVertex>& bar, const std::vector<BarVertex>& firstHook = {},
                                    const std::vector<BarVertex>& secondHook = {})
    {
        auto* shape = new QZTRPosHeraus();
        buildShape(*shape, bar, firstHook, secondHook);
        AcDbObjectId id;
        EXPECT_TRUE(appendToModelSpace(id, shape, false));
        EXPECT_EQ(shape->createPosLaengen(), Acad::eOk);
        shape->close();
        return id;
    }

    static AcDbObjectId labelAt(AcDbObjectId shapeId, int position)
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead, true);
        return shape->getPosLaengeIdAt(position);
    }

    // Opens the label for write and hands it to the edit.
    template <class Edit> static void editLabel(AcDbObjectId labelId, Edit edit)
    {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite);
        ASSERT_EQ(label.openStatus(), Acad::eOk);
        edit(*label.object());
    }

    std::unique_ptr<AcDbDatabase> db_;
};
