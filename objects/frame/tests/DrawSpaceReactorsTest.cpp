// Drawing spaces, their viewports and clip outlines kept in step by the module's shared reactors
// while the user edits them with the host's commands.
#include "DrawSpaceMembership.h"
#include "DrawSpaceRecords.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleFixture.h"
#include "ObjectsModuleState.h"
#include "QZTRDrawSpace.h"
#include "QZTRDrawSpaceReactor.h"
#include "QZTRPosHeraus.h"
#include "QZTRViewportReactor.h"
#include "TransientReactors.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbProxyEntity.h"
#include "db/AcDbText.h"
#include "db/AcDbViewport.h"
#include "db/DrawingFileFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Runs with the real module loaded: a test calls load first, as the classes and reactors come from
// it, then addSpace, then edits the drawing, mostly through scripted commands. A watched space,
// viewport or clip outline carries one transient reactor, so transientReactorsOf shows whether the
// watching started, ended or came back.
class DrawSpaceReactors : public ObjectsModuleFixture {
protected:
    struct Space {
        AcDbObjectId id;
        AcDbObjectId viewport;
        AcDbObjectId clip;
    };

    // A 4000 × 2000 region at 1:50 in centimetres, listed with the service when there is one and
    // shown by a viewport whose clip outline runs from (20, 20) to (820, 420) on the sheet.
    Space addSpace()
    {
        auto* viewport = new AcDbViewport();
        viewport->setWidth(100);
        viewport->setHeight(100);
        const AcDbObjectId viewportId = append(viewport, AcDbDatabase::kPaperSpace);
        auto* space = new QZTRDrawSpace();
        const AcGePoint2d corners[] = {{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
        for (unsigned int i = 0; i < 4; ++i)
            space->addVertexAt(i, corners[i]);
        space->setClosed(Adesk::kTrue);
        space->setScale(50);
        space->setUnit(10);
        space->setViewport(viewportId);
        // The outline's lower left corner on the sheet. The region measures 4000 * 10 / 50 = 800
        // by 2000 * 10 / 50 = 400 paper millimetres, so the opposite corner falls on (820, 420).
        space->setViewportBase(AcGePoint3d(20, 20, 0));
        const AcDbObjectId id = append(space);
        AcDbObjectPointer<QZTRDrawSpace> opened(id, AcDb::kForWrite);
        // The space is watched once it is in the drawing and knows its viewport; modifyViewport
        // then fits the viewport to the region.
        opened->addNewReactor();
        opened->modifyViewport();
        // Null when KOBAR_DataDB is not loaded; the space and its reactors work without being
        // listed.
        if (KOBAR_ArxService* kobar = service())
            kobar->appendDrawSpaceId(id);
        // The outline is looked up last, since the viewport was created without one.
        return {id, viewportId, clipOf(viewportId)};
    }

    static AcDbObjectId clipOf(AcDbObjectId viewportId)
    {
        AcDbObjectPointer<AcDbViewport> viewport(viewportId, AcDb::kForRead);
        return viewport->nonRectClipEntityId();
    }

    static AcDbObjectPointer<QZTRDrawSpace> read(AcDbObjectId id) { return {id, AcDb::kForRead}; }

    // Also takes the id of a drawing space, which opens as the polyline it is derived from.
    static AcGePoint3d vertexOf(AcDbObjectId id, unsigned int index)
    {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
        AcGePoint3d vertex;
        polyline->getPointAt(index, vertex);
        return vertex;
    }

    static int transientReactorsOf(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        // The last argument admits erased objects, so the count works whether or not a command has
        // erased this one.
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
        int count = 0;
        // The list mixes object ids of persistent reactors with pointers to transient ones; the
        // pointers alone are counted.
        for (void* reactor : *object->reactors())
            if (!acdbIsPersistentReactor(reactor))
                ++count;
        object->close();
        return count;
    }
};

TEST_F(DrawSpaceReactors, ErasingASpaceTakesItOutAndUndoBringsItBack)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    KOBAR_ArxService* kobar = service();
    ASSERT_NE(kobar, nullptr);
    const Space active = addSpace();
    const Space other = addSpace();
    // The active space is held in two settings, the id and a flag, and erasing that space has to
    // clear both.
    kobar->setData(L"drawSpaceId", active.id);
    kobar->setData(L"drawSpaceActiv", 1);
    ASSERT_EQ(kobar->activeDrawSpaceId(), active.id);
    ASSERT_EQ(transientReactorsOf(other.viewport), 1);
    ASSERT_EQ(transientReactorsOf(other.clip), 1);

    // The empty string ends the object selection, as the Enter key would.
    script({L"ERASE", L"handles " + handleOf(other.id), L""});
    EXPECT_EQ(kobar->activeDrawSpaceId(), active.id) << "another space leaves the setting";
    EXPECT_FALSE(kobar->getDrawSpaceIds().contains(other.id));
    EXPECT_EQ(transientReactorsOf(other.viewport), 0);
    EXPECT_EQ(transientReactorsOf(other.clip), 0);

    // A member of the space is unlinked from it.
    auto* member = new QZTRPosHeraus();
    member->setDrawSpace(active.id);
    const AcDbObjectId memberId = append(member);
    {
        AcDbObjectPointer<QZTRDrawSpace> space(active.id, AcDb::kForWrite);
        space->addEntity(memberId);
    }
    script({L"ERASE", L"handles " + handleOf(active.id), L""});
    EXPECT_TRUE(AcDbObjectPointer<QZTRPosHeraus>(memberId, AcDb::kForRead)->drawSpace().isNull());
    EXPECT_TRUE(kobar->drawSpaceId().isNull());
    EXPECT_EQ(kobar->getIntData(L"drawSpaceActiv"), 0);
    EXPECT_TRUE(kobar->activeDrawSpaceId().isNull());
    EXPECT_FALSE(kobar->getDrawSpaceIds().contains(active.id));

    // Takes back the last ERASE alone, so active returns to the list and is watched again while
    // other stays erased.
    script({L"U"});
    EXPECT_TRUE(kobar->getDrawSpaceIds().contains(active.id));
    EXPECT_EQ(transientReactorsOf(active.viewport), 1);
    EXPECT_EQ(transientReactorsOf(active.clip), 1);
}

// An erased space unlinks its members but keeps its list; undoing the erasure takes the unlinking
// back with it.
TEST_F(DrawSpaceReactors, ErasingASpaceUnlinksItsMembers)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const Space space = addSpace();
    auto* sized = new AcDbText(AcGePoint3d(10, 10, 0), L"A");
    setTextXData(sized, 50, 10, space.id);
    const AcDbObjectId text = append(sized);
    auto linkedSpace = [&] {
        AcDbObjectPointer<AcDbText> opened(text, AcDb::kForRead);
        return findDrawSpace(opened.object());
    };
    auto members = [&] {
        AcDbObject* opened = nullptr;
        // Opened even when erased, so that the list can be read while the space is gone; the array
        // is copied before the object closes.
        EXPECT_EQ(acdbOpenAcDbObject(opened, space.id, AcDb::kForRead, true), Acad::eOk);
        const AcDbObjectIdArray listed = QZTRDrawSpace::cast(opened)->getEntities();
        opened->close();
        return listed;
    };
    // Appending was enough: the handle in the text's record got it listed, with no call to
    // addToDrawSpace in the test.
    ASSERT_EQ(linkedSpace(), space.id);
    ASSERT_EQ(members().length(), 1);

    script({L"ERASE", L"handles " + handleOf(space.id), L""});
    EXPECT_TRUE(linkedSpace().isNull());
    EXPECT_EQ(members().length(), 1);

    script({L"U"});
    EXPECT_EQ(linkedSpace(), space.id);
    EXPECT_EQ(members().length(), 1);
}

TEST_F(DrawSpaceReactors, ErasedViewportLeavesItsSpaceWithoutOne)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const Space space = addSpace();
    script({L"ERASE", L"handles " + handleOf(space.viewport), L""});
    AcDbObjectPointer<QZTRDrawSpace> opened = read(space.id);
    // The three values describing the viewport are reset together; the base was (20, 20) before.
    EXPECT_TRUE(opened->viewport().isNull());
    EXPECT_EQ(opened->viewportBase(), AcGePoint3d::kOrigin);
    EXPECT_EQ(opened->viewportAxis(), AcGeVector3d::kXAxis);
}

// The viewport turned or mirrored on the sheet with its clip outline: the space is rebuilt from
// the outline when the command ends, taking the new axis unless the viewport was mirrored.
TEST_F(DrawSpaceReactors, MovedViewportRebuildsItsSpaceWhenTheCommandEnds)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    struct Case {
        const wchar_t* name;
        std::vector<std::wstring> answers;
        AcGeVector3d axis;
        AcGePoint3d base;
        double twist;
    };
    const double quarter = 2.0 * std::atan(1.0);
    // The outline starts as (20, 20) to (820, 420), and the base is its lower left corner after
    // the command. Turned by 90 degrees about (20, 20) it covers x from -380 to 20 and y from 20
    // to 820, giving (-380, 20). Mirrored at x = 20 it covers x from -780 to 20, giving (-780,
    // 20).
    const Case cases[] = {
        {L"MOVE", {L"0,0", L"10,5"}, AcGeVector3d::kXAxis, {30, 25, 0}, 0.0},
        {L"ROTATE", {L"20,20", L"90"}, AcGeVector3d::kYAxis, {-380, 20, 0}, quarter},
        {L"MIRROR", {L"20,0", L"20,10", L"Yes"}, AcGeVector3d::kXAxis, {-780, 20, 0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Space space = addSpace();
        InputQueue::instance().add(c.name, L"test");
        // Viewport and outline are picked together, so that the outline from which the space is
        // rebuilt moves with the viewport.
        InputQueue::instance().add(L"handles " + handleOf(space.viewport) + L" " + handleOf(space.clip), L"test");
        InputQueue::instance().add(L"", L"test");
        for (const std::wstring& answer : c.answers)
            InputQueue::instance().add(answer, L"test");
        script({});
        // The space was queued while the command ran and handled when it ended, which leaves the
        // list empty.
        EXPECT_TRUE(viewportUpdateList().isEmpty());
        AcDbObjectPointer<QZTRDrawSpace> opened = read(space.id);
        EXPECT_TRUE(opened->viewportAxis().isEqualTo(c.axis))
            << opened->viewportAxis().x << "," << opened->viewportAxis().y;
        EXPECT_TRUE(opened->viewportBase().isEqualTo(c.base))
            << opened->viewportBase().x << "," << opened->viewportBase().y;
        AcDbObjectPointer<AcDbViewport> viewport(opened->viewport(), AcDb::kForRead);
        EXPECT_NEAR(viewport->twistAngle(), c.twist, 1e-9);
        // The region itself stays where it is.
        EXPECT_TRUE(vertexOf(space.id, 2).isEqualTo(AcGePoint3d(4000, 2000, 0)));
    }
}

TEST_F(DrawSpaceReactors, StretchingTheClipOutlineReshapesTheSpace)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const Space space = addSpace();
    // 20 paper millimetres are 100 model units at 1:50 in centimetres.
    script({L"GRIP_STRETCH", L"handle " + handleOf(space.clip), L"grip 2", L"840,420"});
    EXPECT_TRUE(vertexOf(space.id, 2).isEqualTo(AcGePoint3d(4100, 2000, 0)));
    // The neighbouring corner stays, so the region is no longer a rectangle after the stretch.
    EXPECT_TRUE(vertexOf(space.id, 1).isEqualTo(AcGePoint3d(4000, 0, 0)));
}

TEST_F(DrawSpaceReactors, ViewportChangesQueueTheSpaceOnceAndOnlyInTheWatchedCommands)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const Space space = addSpace();
    struct Case {
        const wchar_t* command;
        int queued;
    };
    // Of these commands, MOVE and ROTATE are the watched ones; the empty name means that no
    // command is running.
    for (const Case& c : {Case{L"MOVE", 1}, Case{L"ROTATE", 1}, Case{L"ERASE", 0}, Case{L"U", 0},
                          Case{L"LAYOUT_CONTROL", 0}, Case{L"", 0}, Case{L"SCALE", 0}}) {
        runCommand(c.command);
        // Two different values make two modifications, each completed when the viewport closes;
        // the list must still hold the space once.
        for (double x : {500.0, 510.0}) {
            AcDbObjectPointer<AcDbViewport> viewport(space.viewport, AcDb::kForWrite);
            viewport->setCenterPoint(AcGePoint3d(x, 200, 0));
        }
        EXPECT_EQ(viewportUpdateList().length(), c.queued) << c.command;
        // No command ends here to work the list off, so it is emptied before the next case counts.
        clearViewportUpdateList();
    }
}

// A drawing space read from a file is watched again, and so is its viewport.
TEST_F(DrawSpaceReactors, SpaceReadFromAFileIsWatched)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const Space space = addSpace();
    const std::string file = ::testing::TempDir() + "drawspace-reactors.kdw";
    const std::wstring fileName(file.begin(), file.end());
    ASSERT_EQ(db_->saveAs(fileName.c_str()), Acad::eOk);
    // Opened as the user opens it: the module is told the drawing is loaded once it is read.
    ASSERT_EQ(acDocManager->appContextOpenDocument(fileName.c_str()), Acad::eOk);
    AcDbDatabase* reopened = acDocManager->curDocument()->database();
    AcDbObjectId id;
    AcDbObjectId viewport;
    // Object ids hold for one database only, whereas handles are saved with the drawing and lead
    // to the same objects again.
    ASSERT_EQ(reopened->getAcDbObjectId(id, false, space.id.handle()), Acad::eOk);
    ASSERT_EQ(reopened->getAcDbObjectId(viewport, false, space.viewport.handle()), Acad::eOk);
    // Transient reactors are not written to the file, so a count of 1 means they were attached
    // anew on loading.
    EXPECT_EQ(transientReactorsOf(id), 1);
    EXPECT_EQ(transientReactorsOf(viewport), 1);
    acDocManager->closeAll();
}

// A space filed by a later version opens as a proxy, and the space object read first is gone: no
// reactor may still count it among those it watches when the module is unloaded.
TEST_F(DrawSpaceReactors, SpaceOfALaterVersionLeavesNoReactorBehind)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const Space space = addSpace();
    // Serves as the search pattern in the saved bytes, so these values must not occur there by
    // chance before the record.
    const AcGePoint3d base(1234.5, 678.25, 0);
    AcDbObjectPointer<QZTRDrawSpace>(space.id, AcDb::kForWrite)->setBasePoint(base);
    const std::string file = ::testing::TempDir() + "drawspace-later-version.kdw";
    const std::wstring fileName(file.begin(), file.end());
    ASSERT_EQ(db_->saveAs(fileName.c_str()), Acad::eOk);
    std::ifstream saved(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    saved.close();
    // The record's version stands right before its base point.
    const auto* basePointBytes = reinterpret_cast<const char*>(&base);
    const auto found = std::search(bytes.begin(), bytes.end(), basePointBytes, basePointBytes + sizeof(base));
    ASSERT_NE(found, bytes.end());
    const Adesk::UInt16 laterVersion = 99;
    // Overwrites the two bytes just ahead of the match; 99 has to exceed the version the module
    // knows.
    std::memcpy(&*found - sizeof(laterVersion), &laterVersion, sizeof(laterVersion));
    // The checksum fills the last bytes of the file and covers everything before them, so it is
    // computed after the version was changed.
    const Adesk::UInt64 checksum =
        drawingChecksum(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size() - kDrawingChecksumSize);
    std::memcpy(bytes.data() + bytes.size() - kDrawingChecksumSize, &checksum, kDrawingChecksumSize);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is opened.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    ASSERT_EQ(acDocManager->appContextOpenDocument(fileName.c_str()), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(acDocManager->curDocument()->database()->getAcDbObjectId(id, false, space.id.handle()), Acad::eOk);
    {
        AcDbObjectPointer<AcDbEntity> proxy(id, AcDb::kForRead);
        ASSERT_EQ(proxy.openStatus(), Acad::eOk);
        EXPECT_NE(AcDbProxyEntity::cast(proxy.object()), nullptr);
    }
    acDocManager->closeAll();
    std::filesystem::remove(file);
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false));
}

// Unloading the module takes its reactors off every object, so that nothing calls into a reactor
// that is gone; without the data module every reactor goes on quietly.
TEST_F(DrawSpaceReactors, WorkWithoutTheDataModuleAndLeaveNothingBehindWhenUnloaded)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    ASSERT_EQ(service(), nullptr);
    const Space space = addSpace();
    EXPECT_EQ(transientReactorsOf(space.id), 1);
    EXPECT_EQ(transientReactorsOf(space.viewport), 1);
    script({L"MOVE", L"handles " + handleOf(space.viewport) + L" " + handleOf(space.clip), L"", L"0,0", L"10,0"});
    // MOVE has shifted corner 2 from (820, 420) to (830, 420); the stretch pulls it on to (850,
    // 430).
    script({L"GRIP_STRETCH", L"handle " + handleOf(space.clip), L"grip 2", L"850,430"});
    script({L"ERASE", L"handles " + handleOf(space.viewport), L""});
    script({L"U"});

    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false));
    // The helper opens each object as a plain AcDbObject, so the check does not depend on the
    // class that left with the module.
    for (AcDbObjectId id : {space.id, space.viewport, space.clip})
        EXPECT_EQ(transientReactorsOf(id), 0);
}

} // namespace
