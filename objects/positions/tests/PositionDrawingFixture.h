#pragma once
// A new drawing as the working database, with the position classes registered, for the tests of
// the objects that link positions together; reopen() saves it and reads it back.
#include "DrawingFixture.h"
#include "HerausContainer.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"

#include "db/AcDbLine.h"
#include "rx/AcRxClass.h"

#include <filesystem>
#include <string>

// A line in the working drawing's model space: it stands in for any dependant of a position.
inline AcDbObjectId appendLine()
{
    AcDbObjectId id;
    EXPECT_TRUE(appendToModelSpace(id, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), true));
    return id;
}

class PositionDrawing : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        // The platform registers its own classes on first use: the parents must be there before
        // the hierarchy is built.
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        QZTRPosHerausContainer::rxInit();
        QZTRPosHerausReact::rxInit();
        QZTRPosLaenge::rxInit();
        QZTRPosVerlegt::rxInit();
        QZTRDivHeraus::rxInit();
        QZTRDivHerausReact::rxInit();
        QZTRDivVerlegt::rxInit();
        acrxBuildClassHierarchy();
    }

    // The id of the same object in the reopened drawing.
    AcDbObjectId sameIn(const AcDbDatabase& database, AcDbObjectId id) const
    {
        AcDbObjectId found;
        const_cast<AcDbDatabase&>(database).getAcDbObjectId(found, false, id.handle());
        return found;
    }

    // Saves the drawing and makes the drawing read from the file the working one; ids of the old
    // drawing are mapped into the new one by their handles.
    void reopen(AcDbObjectIdArray& ids)
    {
        const auto path = std::filesystem::temp_directory_path() /
                          (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".kdw");
        ASSERT_EQ(db_->saveAs(path.wstring().c_str()), Acad::eOk);
        auto reopened = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(reopened->readDwgFile(path.wstring().c_str()), Acad::eOk);
        std::filesystem::remove(path);
        for (AcDbObjectId& id : ids)
            id = sameIn(*reopened, id);
        acdbHostApplicationServices()->setWorkingDatabase(reopened.get());
        db_ = std::move(reopened);
    }
};
