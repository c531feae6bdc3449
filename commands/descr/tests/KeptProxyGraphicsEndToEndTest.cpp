// The proxy graphics a save files for a module entity are kept from the file or the last save until
// the entity changes: after the commands that change a position, its bars, labels and markers, what
// is kept must be what each entity draws now, or the file shows a drawing that no longer is.
#include "BuildingScript.h"
#include "DescrSessionTest.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/DatabaseCore.h"
#include "db/ProxyGraphics.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace BuildingScript;

class KeptProxyGraphicsEndToEndTest : public DescrSessionTest {
protected:
    // Three positions of the building, with their bars, labels and markers, in a drawing saved and
    // read again: every entity's graphics then come from the file.
    void placeThreePositionsSavedAndReopened(const char* name)
    {
        startDescrAndPlace();
        for (int position = 0; position < 3; ++position)
            for (const std::wstring& command : positionCommands(position))
                ASSERT_TRUE(run(command)) << session->error() << text();
        ASSERT_TRUE(saveAndReopen(name));
    }

    // The handles of the entities of model space whose kept graphics differ from what they draw now.
    static std::string stale()
    {
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
        std::string handles;
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbEntityPointer entity(id, AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk)
                continue;
            if (std::ranges::equal(database->core().proxyGraphics().of(id.stub(), entity.object()),
                                   captureProxyGraphics(entity.object())))
                continue;
            const std::wstring handle = id.handle().text();
            handles += " " + std::string(handle.begin(), handle.end());
        }
        return handles;
    }
};

TEST_F(KeptProxyGraphicsEndToEndTest, WhatASaveKeepsIsWhatTheEntitiesDrawAfterEachChange)
{
    ASSERT_NO_FATAL_FAILURE(placeThreePositionsSavedAndReopened("kept-graphics"));

    const Cell c = cellOf(1);
    const std::wstring changes[] = {
        L"_CHANGEPOS\npick " + c(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\nok\n",
        L"MOVE\npick " + c(kEdgeX[0] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n10,0\n",
        L"_DESCREDIT\npick " + c(kFreeLabel.x, kFreeLabel.y) + L"\ndialog 110\nok\n",
        L"ERASE\npick " + c(kShape.x, kShape.y) + L"\n\n",
        L"U\n",
        L"U\n",
    };
    for (const std::wstring& change : changes) {
        ASSERT_TRUE(run(change)) << session->error() << text();
        const std::wstring name = change.substr(0, change.find(L'\n'));
        EXPECT_EQ(stale(), "") << std::string(name.begin(), name.end());
        ASSERT_TRUE(run(L"QSAVE\n")) << session->error() << text();
    }
}

// A QSAVE copies the graphics of the entities that did not change from the file the drawing was
// read from, though that file is the one it replaces: an unchanged drawing is saved as it was read,
// and a changed one, saved twice over the file read, reads back as it was.
TEST_F(KeptProxyGraphicsEndToEndTest, SavesOverTheFileReadKeepWhatItHeld)
{
    ASSERT_NO_FATAL_FAILURE(placeThreePositionsSavedAndReopened("saved-over"));
    const std::filesystem::path file = drawingFile("saved-over") + L".kdw";
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string read = bytes();
    ASSERT_TRUE(run(L"QSAVE\n")) << session->error() << text();
    EXPECT_EQ(bytes(), read) << "an unchanged drawing is saved as it was read";

    const Cell c = cellOf(1);
    ASSERT_TRUE(run(L"_CHANGEPOS\npick " + c(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\nok\n"))
        << session->error() << text();
    const std::string changed = dump();
    ASSERT_TRUE(run(L"QSAVE\nQSAVE\nCLOSE\n.open " + file.wstring() + L"\n")) << session->error() << text();
    EXPECT_EQ(dump(), changed);
    EXPECT_EQ(stale(), "");
}

} // namespace
