/*
 * The tests save drawings, read them back and compare bytes or dumps, so a change in what is filed
 * or in what order shows up at once. They cover round trips, failed saves and reads, records kept
 * as proxies, the saved graphics of module entities, the memory a read drawing lives in, and
 * damaged files. CoreThing and CoreLine stand in for module classes; their static hooks, switches
 * and counters are shared by the whole process, so a test that sets a hook or switch has to put it
 * back. Edited files need their checksum renewed last, or the read stops there before it gets to
 * the edited part.
 */
#include "CoreTestObjects.h"
#include "FailingAllocations.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbProxyEntity.h"
#include "db/AcDbProxyObject.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbXrecord.h"
#include "db/DrawingFileFormat.h"
#include "db/DrawingMemory.h"
#include "db/dumpDatabase.h"
#include "db/resbuf.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"
#include "win/PlatformMessages.h"
#include "win/Utf8.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>

namespace {
using Bytes = std::vector<Adesk::UInt8>;

// Truncates and rewrites the file at the path itself; it does not put a new file in its place. The
// test that writes over a drawing's source file relies on this.
void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Where the sections of a drawing file start, found by walking its layout.
struct Layout {
    // These three are byte offsets into the file, not numbers of things: classCount says where the
    // count of classes stands.
    std::size_t classCount = 0;
    std::size_t recordCount = 0;
    std::size_t firstRecord = 0;

    // Follows the lengths as it finds them, without checking them against the size, so it must be
    // given an intact file.
    explicit Layout(const Bytes& bytes)
    {
        // The magic takes 8 bytes and the format version 4, so the count of header variables
        // stands at offset 12.
        std::size_t at = 8 + 4;
        auto u32 = [&](std::size_t where) {
            Adesk::UInt32 value = 0;
            // The fields are not aligned, so they are copied out instead of being read through a
            // cast pointer.
            std::memcpy(&value, bytes.data() + where, 4);
            return value;
        };
        Adesk::UInt32 variables = u32(at);
        at += 4;
        for (Adesk::UInt32 i = 0; i < variables; ++i) {
            // A header variable is a length and a name, one byte, then a length and a value. For a
            // name of 6 letters the first step is 4 + 6 + 1 = 11 bytes.
            at += 4 + u32(at) + 1;
            at += 4 + u32(at);
        }
        // Steps over a count, that many items of 8 bytes, and 8 bytes more.
        at += 4 + 8 * u32(at) + 8;
        classCount = at;
        Adesk::UInt32 classes = u32(at);
        at += 4;
        for (Adesk::UInt32 i = 0; i < classes; ++i) {
            for (int text = 0; text < 4; ++text)
                at += 4 + u32(at);
            // Four strings with their lengths and 13 bytes of fixed fields make up one class row.
            at += 13;
        }
        recordCount = at;
        // The records follow their 4-byte count directly.
        firstRecord = at + 4;
    }
};

// Overwrites four bytes in place, so offsets from a Layout stay valid. The checksum no longer fits
// afterwards.
void setU32(Bytes& bytes, std::size_t at, Adesk::UInt32 value) { std::memcpy(bytes.data() + at, &value, 4); }

// The checksum covers everything before it and fills the last bytes of the file. Call this after
// the last edit, since a later one would make it wrong again.
void fixChecksum(Bytes& bytes)
{
    Adesk::UInt64 checksum = drawingChecksum(bytes.data(), bytes.size() - kDrawingChecksumSize);
    std::memcpy(bytes.data() + bytes.size() - kDrawingChecksumSize, &checksum, kDrawingChecksumSize);
}

class DrawingFileTest : public CoreFixture {
protected:
    // A drawing with objects of each kind the core files.
    void fill()
    {
        // Made before the object that points to it; the soft link, the hard link and the reactor
        // set below thus have their targets at hand.
        AcDbObjectId target = addThing(2);
        AcDbObjectId thingId = addThing(1);
        lineId_ = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
        ASSERT_EQ(acdbRegApp(L"QZTR_Block"), RTNORM);
        AcDbObjectPointer<CoreThing> thing(thingId, AcDb::kForWrite);
        thing->setLink(target);
        thing->setHardLink(lineId_);
        thing->addPersistentReactor(target);
        resbuf* xdata = acutBuildList(1001, L"QZTR_Block", 1071, 2, 1040, 0.5, 1000, L"Maß", 0);
        thing->setXData(xdata);
        acutRelRb(xdata);
        thing->createExtensionDictionary();
        AcDbObjectPointer<AcDbDictionary> dictionary(thing->extensionDictionary(), AcDb::kForWrite);
        auto* record = new AcDbXrecord();
        resbuf* chain = acutBuildList(1, L"cover", 90, 7, 0);
        record->setFromRbChain(*chain);
        acutRelRb(chain);
        AcDbObjectId recordId;
        dictionary->setAt(L"KOBAR_COVER", record, recordId);
        record->close();
        // An object that is in the database but erased. Its value 99 is used nowhere else here, so
        // a search of a dump can tell whether it was filed.
        erasedId_ = addThing(99);
        AcDbObjectPointer<CoreThing> erased(erasedId_, AcDb::kForWrite);
        erased->erase();
    }

    // Reads into an empty database and checks the status. The database is returned even if the
    // read failed, so that the caller can look at lastFileError or read another file into it.
    std::unique_ptr<AcDbDatabase> open(const std::filesystem::path& path, Acad::ErrorStatus expected = Acad::eOk)
    {
        auto database = std::make_unique<AcDbDatabase>(false);
        Acad::ErrorStatus status = database->readDwgFile(path.wstring().c_str());
        EXPECT_EQ(status, expected) << std::string(database->lastFileError().begin(), database->lastFileError().end());
        return database;
    }

    AcDbObjectId lineId_;
    AcDbObjectId erasedId_;
};

TEST_F(DrawingFileTest, SaveOpenSaveGivesTheSameBytes)
{
    fill();
    Bytes first = saveBytes(db_.get(), "first.kdw");
    std::unique_ptr<AcDbDatabase> reopened = open(file("first.kdw"));
    EXPECT_EQ(std::wstring(reopened->filename()), file("first.kdw").wstring());
    Bytes second = saveBytes(reopened.get(), "second.kdw");
    // Equal bytes mean that the order of the records, the handles and the checksum came out the
    // same from a database that was built and from one that was read.
    EXPECT_EQ(first, second);
    EXPECT_EQ(dumpDatabase(db_.get()), dumpDatabase(reopened.get()));

    AcDbObjectId erased;
    EXPECT_EQ(reopened->getAcDbObjectId(erased, false, erasedId_.handle()), Acad::eUnknownHandle)
        << "erased objects are not saved";
    // The next free handle is filed too. The handle of the erased object therefore stays used up,
    // though its record is gone.
    EXPECT_EQ(reopened->handseed(), db_->handseed());
    // Searches the whole text for the two digits, so it also depends on no handle or other value
    // in the dump containing "99".
    EXPECT_EQ(dumpDatabase(reopened.get()).find("99"), std::string::npos);
}

TEST_F(DrawingFileTest, DumpShowsEveryObjectWithItsFiledValues)
{
    fill();
    std::string dump = dumpDatabase(db_.get());
    EXPECT_NE(dump.find("HEADER\n"), std::string::npos);
    EXPECT_NE(dump.find("  LUPREC Int16 4\n"), std::string::npos) << dump.substr(0, 400);
    std::string lineHeader = "OBJECT " + toUtf8(lineId_.handle().text()) + " CoreLine owner ";
    std::size_t at = dump.find(lineHeader);
    ASSERT_NE(at, std::string::npos);
    // The search starts at the line's own header, so a point that stands earlier in the dump
    // cannot satisfy it.
    EXPECT_NE(dump.find("  Point3d 10 5 0", at), std::string::npos);
    EXPECT_NE(dump.find("  String \"Maß\""), std::string::npos);
}

TEST_F(DrawingFileTest, SaveKeepsTheLastVersionAsBackupAndAFailedSaveKeepsTheFile)
{
    fill();
    Bytes first = saveBytes(db_.get(), "plan.kdw");
    addThing(5);
    Bytes second = saveBytes(db_.get(), "plan.kdw");
    EXPECT_NE(first, second);
    // The second save moved the first file aside as the backup, byte for byte.
    EXPECT_EQ(readBytes(file("plan.bak")), first);
    EXPECT_FALSE(std::filesystem::exists(file("plan.kdw.tmp")));

    // The temporary file cannot be made: the save fails and says so, the drawing stays.
    std::filesystem::create_directory(file("plan.kdw.tmp"));
    // Changes the drawing, so that a save which went through after all would leave bytes different
    // from those of the second one.
    addThing(6);
    EXPECT_EQ(db_->saveAs(file("plan.kdw").wstring().c_str()), Acad::eFileAccessErr);
    EXPECT_NE(db_->lastFileError().find(L"not saved"), std::wstring::npos);
    EXPECT_EQ(readBytes(file("plan.kdw")), second);
    // The folder does not exist, and the save does not make it.
    EXPECT_EQ(db_->saveAs(file("missing/plan.kdw").wstring().c_str()), Acad::eFileAccessErr);
}

// A writer that fails or throws fails the save naming its object; one short of memory, whether it
// answers so or throws, ends the save as a shortage, which no object is to blame for. Either way
// the last good file stays.
TEST_F(DrawingFileTest, AFailingWriterFailsTheSaveNamingTheObjectAndKeepsTheLastGoodFile)
{
    // The one CoreThing added here is the object the messages must name.
    const AcDbObjectId id = addThing(3);
    const Bytes good = saveBytes(db_.get(), "plan.kdw");
    const std::wstring named = L"handle " + id.handle().text() + L" (class CoreThing)";
    const struct {
        // What the class's writer does when the save reaches the object: two fail in the ordinary
        // way, by answer and by exception, and two run out of memory in the same two ways.
        std::function<Acad::ErrorStatus()> writer;
        bool shortOfMemory;
    } writers[] = {
        {[] { return Acad::eInvalidInput; }, false},
        {[]() -> Acad::ErrorStatus { throw std::runtime_error("no room"); }, false},
        {[] { return Acad::eOutOfMemory; }, true},
        {[]() -> Acad::ErrorStatus { throw std::bad_alloc(); }, true},
    };
    for (const auto& [writer, shortOfMemory] : writers) {
        CoreThing::onFileWrite = writer;
        bool ranShort = false;
        try {
            // An ordinary failure comes back as a status. A shortage leaves saveAs as bad_alloc
            // even if the writer only answered eOutOfMemory, so the handler below notes which way
            // it went.
            EXPECT_NE(db_->saveAs(file("plan.kdw").wstring().c_str()), Acad::eOk);
        } catch (const std::bad_alloc&) {
            ranShort = true;
        }
        // The hook is static and would fail later saves, so it is taken out before anything is
        // checked.
        CoreThing::onFileWrite = nullptr;
        EXPECT_EQ(ranShort, shortOfMemory);
        if (!shortOfMemory) {
            EXPECT_NE(db_->lastFileError().find(L"not saved"), std::wstring::npos) << toUtf8(db_->lastFileError());
            EXPECT_NE(db_->lastFileError().find(named), std::wstring::npos) << toUtf8(db_->lastFileError());
        }
        EXPECT_EQ(readBytes(file("plan.kdw")), good);
        // The half-written temporary file must be gone in each of the four cases.
        EXPECT_FALSE(std::filesystem::exists(file("plan.kdw.tmp")));
    }
}

TEST_F(DrawingFileTest, ARecordWhoseReaderThrowsIsKeptAsAProxyAndReported)
{
    const AcDbObjectId id = addThing(4);
    const Bytes saved = saveBytes(db_.get(), "plan.kdw");
    std::vector<std::wstring> messages;
    // The sink holds a reference to the local vector, so it has to be reset before the test
    // returns.
    setPlatformMessageSink([&](const std::wstring& message) { messages.push_back(message); });
    CoreThing::onFileRead = [](CoreThing*) { throw std::runtime_error("bad bend"); };
    // The read as a whole succeeds: a reader that throws costs the drawing one live object, not
    // the file.
    std::unique_ptr<AcDbDatabase> reopened = open(file("plan.kdw"));
    CoreThing::onFileRead = nullptr;
    setPlatformMessageSink(nullptr);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(L"handle " + id.handle().text() + L" (class CoreThing)"), std::wstring::npos)
        << toUtf8(messages[0]);
    EXPECT_NE(messages[0].find(L"bad bend"), std::wstring::npos) << toUtf8(messages[0]);
    AcDbObjectId proxyId;
    ASSERT_EQ(reopened->getAcDbObjectId(proxyId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbProxyObject> proxy(proxyId, AcDb::kForRead);
    EXPECT_EQ(proxy.openStatus(), Acad::eOk);
    // Closed before the save, which has to open the object itself.
    proxy.close();
    // The bytes are the same as in the first file, so the proxy was filed under its original class
    // with its data unchanged.
    EXPECT_EQ(saveBytes(reopened.get(), "again.kdw"), saved) << "the proxy keeps the record's bytes";
}

// A read that memory runs short in, at each of its allocations in turn, reads the whole drawing or
// fails: a shortage in a record's reader, with its object half read and a later record read from
// inside it, keeps no record as a proxy, and the sanitizer build's leak checker finds nothing the
// read took left behind.
TEST_F(DrawingFileTest, AReadShortOfMemoryReadsTheWholeDrawingOrFails)
{
    fill();
    const std::wstring path = file("plan.kdw").wstring();
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    // Opening the linked line from the thing's reader makes the line's record be read early, from
    // inside another read. In fill() the line is made after the thing, so its turn has not come
    // yet. Things without a hard link just fail to open one.
    CoreThing::onFileRead = [](CoreThing* thing) {
        AcDbObjectPointer<CoreLine> line(thing->hardLink(), AcDb::kForRead);
    };
    const std::string whole = dumpDatabase(open(file("plan.kdw")).get());
    // With 0 it counts the allocations of a read; with a positive number it makes them fail from
    // that one on. The empty database is made first, so its own allocations are neither counted
    // nor failed.
    auto readFailing = [&](long at, std::unique_ptr<AcDbDatabase>& database) {
        database = std::make_unique<AcDbDatabase>(false);
        at > 0 ? FailingAllocations::failFrom(at) : FailingAllocations::count();
        // This stays the answer if the read throws bad_alloc, so the caller sees both forms of a
        // shortage as a failed status.
        Acad::ErrorStatus status = Acad::eOutOfMemory;
        try {
            status = database->readDwgFile(path.c_str());
        } catch (const std::bad_alloc&) {
        }
        // Stopped before anything else runs, because the checks and the trace message allocate
        // too.
        FailingAllocations::stop();
        return status;
    };
    std::unique_ptr<AcDbDatabase> database;
    ASSERT_EQ(readFailing(0, database), Acad::eOk);
    const long total = FailingAllocations::counted();
    for (long at = 1; at <= total; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        // A read may get by without one particular allocation. If it reports success, though, the
        // drawing must be complete, and the dump proves it.
        if (readFailing(at, database) == Acad::eOk) {
            ASSERT_EQ(dumpDatabase(database.get()), whole);
        }
    }
    CoreThing::onFileRead = nullptr;
}

TEST_F(DrawingFileTest, RecordOfANewerVersionBecomesAProxyThatKeepsItsBytes)
{
    AcDbObjectId id = addThing(7);
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        // The extension dictionary belongs to the fields of the base class. It lets the test see
        // that these are still read when the class's own data cannot be.
        thing->createExtensionDictionary();
    }
    // Makes the writer file a version one above what the reader knows. It is set back right after
    // the save, so that the later read sees a file from a newer class.
    CoreThing::writtenVersion = CoreThing::kKnownVersion + 1;
    Bytes newer = saveBytes(db_.get(), "newer.kdw");
    CoreThing::writtenVersion = CoreThing::kKnownVersion;

    std::unique_ptr<AcDbDatabase> reopened = open(file("newer.kdw"));
    AcDbObjectId proxyId;
    ASSERT_EQ(reopened->getAcDbObjectId(proxyId, false, id.handle()), Acad::eOk);
    {
        AcDbObjectPointer<AcDbProxyObject> proxy(proxyId, AcDb::kForWrite);
        ASSERT_EQ(proxy.openStatus(), Acad::eOk);
        EXPECT_STREQ(proxy->originalClassName(), L"CoreThing");
        EXPECT_FALSE(proxy->extensionDictionary().isNull()) << "the base fields stay live";
        // The proxy is open for write, yet it refuses to be erased; the save below must still find
        // it.
        EXPECT_EQ(proxy->erase(), Acad::eNotAllowedForThisProxy);
    }
    // The newer version number and the data after it have to come through a program that could not
    // read them.
    EXPECT_EQ(saveBytes(reopened.get(), "again.kdw"), newer);
}

// A drawing whose class row names a table-record class for an entity (a foreign or damaged file):
// the entity is read as a proxy entity, and every save writes it back as exactly that.
TEST_F(DrawingFileTest, AProxyIsWrittenBackAsItWasRead)
{
    const AcDbHandle handle = addLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0)).handle();
    Bytes bytes = saveBytes(db_.get(), "plan.kdw");
    const std::string from = "CoreLine";
    const std::string to = "AcDbLayerTableRecord";
    // Builds the length and the name as the class row holds them. Searching for both together,
    // from the class table on, avoids a hit on the same letters in other text.
    Bytes named(4);
    setU32(named, 0, static_cast<Adesk::UInt32>(from.size()));
    named.insert(named.end(), from.begin(), from.end());
    const auto row = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(Layout(bytes).classCount), bytes.end(),
                                 named.begin(), named.end());
    ASSERT_NE(row, bytes.end());
    // Kept as an offset, because the erase and the insert below invalidate the iterator.
    const auto at = row - bytes.begin();
    // Swaps the 8 letters of the old name for the 20 of the new one behind the length field, which
    // makes the file 12 bytes longer. The length is then corrected, and the checksum last of all.
    bytes.erase(row + 4, row + 4 + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(bytes.begin() + at + 4, to.begin(), to.end());
    setU32(bytes, static_cast<std::size_t>(at), static_cast<Adesk::UInt32>(to.size()));
    fixChecksum(bytes);
    writeBytes(file("foreign.kdw"), bytes);

    // True if the object with that handle opens as a proxy entity and still carries the class name
    // put into the file.
    const auto isProxyEntity = [&](AcDbDatabase& database) {
        AcDbObjectId id;
        if (database.getAcDbObjectId(id, false, handle) != Acad::eOk)
            return false;
        AcDbObjectPointer<AcDbProxyEntity> proxy(id, AcDb::kForRead);
        return proxy.openStatus() == Acad::eOk && std::wstring(proxy->originalClassName()) == L"AcDbLayerTableRecord";
    };
    std::unique_ptr<AcDbDatabase> foreign = open(file("foreign.kdw"));
    EXPECT_TRUE(isProxyEntity(*foreign));
    const Bytes first = saveBytes(foreign.get(), "first.kdw");
    std::unique_ptr<AcDbDatabase> again = open(file("first.kdw"));
    EXPECT_TRUE(isProxyEntity(*again));
    // The two saves are compared with each other, not with the edited file: what matters is that
    // saving and reading again changes nothing more.
    EXPECT_EQ(saveBytes(again.get(), "second.kdw"), first);
}

TEST_F(DrawingFileTest, EntityOfAMissingClassDrawsItsSavedGraphics)
{
    // Taken as a plain number, because the database and its ids are gone by the time it is used.
    Adesk::UInt64 handle = addLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0)).handle().value();
    Bytes saved = saveBytes(db_.get(), "module.kdw");
    // The drawing must be closed before the class is removed, since it still holds an object of
    // that class.
    db_.reset();

    deleteAcRxClass(CoreLine::desc());
    std::unique_ptr<AcDbDatabase> reopened = open(file("module.kdw"));
    Bytes again = saveBytes(reopened.get(), "again.kdw");
    AcDbObjectId proxyId;
    ASSERT_EQ(reopened->getAcDbObjectId(proxyId, false, AcDbHandle(handle)), Acad::eOk);
    PrimitiveRecorder recorder;
    {
        AcDbObjectPointer<AcDbProxyEntity> proxy(proxyId, AcDb::kForRead);
        ASSERT_EQ(proxy.openStatus(), Acad::eOk);
        EXPECT_STREQ(proxy->originalClassName(), L"CoreLine");
        // The recorder keeps what the proxy draws, so it can be checked after the drawing is
        // closed.
        recorder.draw(proxy.object());
    }
    // Closes the drawing first, then registers the class again and rebuilds the hierarchy, so that
    // later tests find CoreLine as before.
    reopened.reset();
    CoreLine::rxInit();
    acrxBuildClassHierarchy();

    EXPECT_EQ(again, saved);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    const RecordedPrimitive& line = recorder.primitives()[0];
    ASSERT_EQ(line.points.size(), 2u);
    // The second point is the line's end as it was saved, drawn without any code of its class.
    EXPECT_EQ(line.points[1].x, 4.0);
    EXPECT_EQ(line.points[1].y, 6.0);
}

// A save draws a module entity for its proxy graphics only when it changed since it was last saved
// (undo counts as a change), or when its graphics were read from a file (which an earlier build may
// have drawn otherwise), and files its graphics as the entity is now.
TEST_F(DrawingFileTest, ASaveDrawsOnlyTheEntitiesThatChangedForTheirGraphics)
{
    const AcDbObjectId moved = addLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));
    const AcDbHandle movedHandle = moved.handle();
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    const Bytes first = saveBytes(db_.get(), "first.kdw");
    // The first save has drawn both lines and kept their graphics. Counting from here shows what
    // the later saves add.
    CoreLine::drawCount = 0;
    EXPECT_EQ(saveBytes(db_.get(), "unchanged.kdw"), first);
    EXPECT_EQ(CoreLine::drawCount, 0);

    db_->beginUndoGroup();
    {
        AcDbObjectPointer<CoreLine> line(moved, AcDb::kForWrite);
        line->set(AcGePoint3d(1, 2, 0), AcGePoint3d(7, 9, 0));
    }
    db_->endUndoGroup();
    const Bytes changed = saveBytes(db_.get(), "changed.kdw");
    // One of the two lines was changed, so one is drawn.
    EXPECT_EQ(CoreLine::drawCount, 1);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_EQ(saveBytes(db_.get(), "undone.kdw"), first);
    // The undo brings back the old bytes, but the graphics kept since the last save show the moved
    // line, so it is drawn once more: 1 + 1 = 2.
    EXPECT_EQ(CoreLine::drawCount, 2);

    std::unique_ptr<AcDbDatabase> reopened = open(file("changed.kdw"));
    CoreLine::drawCount = 0;
    EXPECT_EQ(saveBytes(reopened.get(), "again.kdw"), changed);
    // Both lines come from the file, so each is drawn at the first save. The next save adds
    // nothing, and the count stays at 2.
    EXPECT_EQ(CoreLine::drawCount, 2) << "the graphics read with the drawing are drawn once";
    EXPECT_EQ(saveBytes(reopened.get(), "next.kdw"), changed);
    EXPECT_EQ(CoreLine::drawCount, 2);
    // Both databases hold CoreLine objects and must be closed before the class goes away.
    reopened.reset();
    db_.reset();

    // Seen without the class, the line shows where it was moved to.
    deleteAcRxClass(CoreLine::desc());
    std::unique_ptr<AcDbDatabase> asProxy = open(file("changed.kdw"));
    AcDbObjectId proxyId;
    ASSERT_EQ(asProxy->getAcDbObjectId(proxyId, false, movedHandle), Acad::eOk);
    PrimitiveRecorder recorder;
    {
        AcDbObjectPointer<AcDbProxyEntity> proxy(proxyId, AcDb::kForRead);
        ASSERT_EQ(proxy.openStatus(), Acad::eOk);
        recorder.draw(proxy.object());
    }
    asProxy.reset();
    CoreLine::rxInit();
    acrxBuildClassHierarchy();
    ASSERT_EQ(recorder.primitives().size(), 1u);
    ASSERT_EQ(recorder.primitives()[0].points.size(), 2u);
    // The end point is the moved one, (7, 9) and not (4, 6), so the graphics were renewed when the
    // changed line was saved.
    EXPECT_EQ(recorder.primitives()[0].points[1].x, 7.0);
    EXPECT_EQ(recorder.primitives()[0].points[1].y, 9.0);
}

// The saves of a drawing read file what the file held for it, also when they replace that very
// file, one after the other; each entity is drawn for its graphics once, at the first.
TEST_F(DrawingFileTest, SavesOverTheFileReadKeepTheGraphicsItHeld)
{
    const AcDbObjectId changedId = addLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    addLine(AcGePoint3d(3, 0, 0), AcGePoint3d(5, 8, 0));
    saveBytes(db_.get(), "drawing.kdw");
    // Finds the line by its handle, so the same change can be made in the original drawing and in
    // the reopened one.
    auto change = [&](AcDbDatabase* database) {
        AcDbObjectId id;
        ASSERT_EQ(database->getAcDbObjectId(id, false, changedId.handle()), Acad::eOk);
        AcDbObjectPointer<CoreLine> line(id, AcDb::kForWrite);
        ASSERT_EQ(line.openStatus(), Acad::eOk);
        line->set(AcGePoint3d(1, 2, 0), AcGePoint3d(7, 9, 0));
    };
    change(db_.get());
    // The reference comes from the database that was never read from a file. The reopened one must
    // arrive at the same bytes after the same change.
    const Bytes expected = saveBytes(db_.get(), "expected.kdw");

    std::unique_ptr<AcDbDatabase> reopened = open(file("drawing.kdw"));
    change(reopened.get());
    CoreLine::drawCount = 0;
    const std::wstring path = file("drawing.kdw").wstring();
    // The first round replaces the file the drawing was read from, the second replaces the file
    // the first one wrote.
    for (int save = 0; save < 2; ++save) {
        ASSERT_EQ(reopened->saveAs(path.c_str()), Acad::eOk);
        EXPECT_EQ(readBytes(file("drawing.kdw")), expected) << "save " << save;
    }
    // Three lines over two saves: the changed one is not drawn twice, and the two unchanged ones
    // are drawn once because their graphics came from a file.
    EXPECT_EQ(CoreLine::drawCount, 3) << "each line is drawn for its graphics once";

    std::unique_ptr<AcDbDatabase> again = open(file("drawing.kdw"));
    EXPECT_EQ(dumpDatabase(again.get()), dumpDatabase(reopened.get()));
    EXPECT_EQ(saveBytes(again.get(), "again.kdw"), expected);
}

// A drawing read needs nothing of its file after the read: another program may write other bytes
// into that very file or cut it short, and a save still files the drawing as it was read, the
// graphics of its module entities too.
TEST_F(DrawingFileTest, ASaveNeedsNothingOfTheFileTheDrawingWasReadFrom)
{
    for (int i = 0; i < 3; ++i)
        addLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i + 4, 6, 0));
    const Bytes saved = saveBytes(db_.get(), "drawing.kdw");
    std::unique_ptr<AcDbDatabase> reopened = open(file("drawing.kdw"));

    // Twice the old length, so every byte the read could have come from has been overwritten. The
    // cut to length 0 below covers the other case, where nothing is left to read.
    writeBytes(file("drawing.kdw"), Bytes(2 * saved.size(), 0xA5));
    EXPECT_EQ(saveBytes(reopened.get(), "written-over.kdw"), saved);
    std::filesystem::resize_file(file("drawing.kdw"), 0);
    EXPECT_EQ(saveBytes(reopened.get(), "cut-short.kdw"), saved);
}

TEST_F(DrawingFileTest, ReadersOpenAndAppendObjectsWhileTheDrawingIsRead)
{
    AcDbObjectId first = addThing(1);
    AcDbObjectId second = addThing(2);
    {
        AcDbObjectPointer<CoreThing> thing(first, AcDb::kForWrite);
        // The two things point at each other, so whichever is read first opens one that has not
        // been read yet.
        thing->setLink(second);
    }
    {
        AcDbObjectPointer<CoreThing> thing(second, AcDb::kForWrite);
        thing->setLink(first);
    }
    ASSERT_EQ(db_->saveAs(file("lazy.kdw").wstring().c_str()), Acad::eOk);

    std::vector<Adesk::Int32> seen;
    std::vector<AcDbObjectId> appended;
    CoreThing::onFileRead = [&](CoreThing* thing) {
        AcDbObjectPointer<CoreThing> linked(thing->link(), AcDb::kForRead);
        // Reading the first thing opens the second, whose reader runs to its end inside that open
        // and notes the first one's value 1. Only then does the outer reader go on and note 2,
        // which gives the order 1, 2.
        seen.push_back(linked.openStatus() == Acad::eOk ? linked->value() : -1);
        // Adds an object while the records are still being read. It is made and not read, so it
        // does not call this hook again.
        auto* extra = new CoreThing();
        extra->setValue(100);
        AcDbObjectId id;
        EXPECT_EQ(thing->database()->addAcDbObject(id, extra), Acad::eOk);
        extra->close();
        appended.push_back(id);
    };
    std::unique_ptr<AcDbDatabase> reopened = open(file("lazy.kdw"));
    CoreThing::onFileRead = nullptr;
    // The first record opens the second before its turn: the second is read then, and its own
    // reader finds the first already read that far.
    EXPECT_EQ(seen, (std::vector<Adesk::Int32>{1, 2}));
    ASSERT_EQ(appended.size(), 2u);
    for (const AcDbObjectId& id : appended) {
        EXPECT_TRUE(id.isValid());
        // The saved drawing's next free handle is the lower bound: a new object must not take a
        // handle that a record still to be read may have.
        EXPECT_GE(id.handle().value(), db_->handseed().value()) << "new handles, after those of the file";
    }
    AcDbObjectPointer<CoreThing> extra(appended[0], AcDb::kForRead);
    EXPECT_EQ(extra->value(), 100);
}

// What a read makes lives in its drawing's own memory until the drawing closes; objects changed,
// copied, made or dropped after the read and a second drawing read beside it are whole throughout
// (the sanitizer build sees any use of what was let go).
TEST_F(DrawingFileTest, ObjectsReadLiveInTheirDrawingsMemoryUntilItCloses)
{
    // Builds a polyline with a varying bulge at each vertex and appends it to the model space of
    // the given database.
    auto addPolyline = [](AcDbDatabase* database, int vertices) {
        auto* polyline = new AcDbPolyline();
        for (int v = 0; v < vertices; ++v)
            polyline->addVertexAt(static_cast<unsigned>(v), AcGePoint2d(v, v % 3), 0.1 * v);
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                           AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(modelSpace->appendAcDbEntity(id, polyline), Acad::eOk);
        polyline->close();
        return id;
    };
    fill();
    AcDbObjectId polylineId = addPolyline(db_.get(), 4);
    addPolyline(db_.get(), 3000);
    ASSERT_EQ(db_->saveAs(file("arena.kdw").wstring().c_str()), Acad::eOk);
    // The drawing read here is a temporary and closes at the end of the statement, so the count
    // taken next does not include it.
    const std::string saved = dumpDatabase(open(file("arena.kdw")).get());
    const std::size_t before = DrawingMemory::arenaBytes();

    std::unique_ptr<AcDbDatabase> first = open(file("arena.kdw"));
    EXPECT_GT(DrawingMemory::arenaBytes(), before);
    AcDbObjectId readId;
    ASSERT_EQ(first->getAcDbObjectId(readId, false, polylineId.handle()), Acad::eOk);
    {
        AcDbObjectPointer<AcDbPolyline> polyline(readId, AcDb::kForWrite);
        // 40 vertices put in front of the 4 read from the file make 44, and the removal leaves 43.
        // The array has to grow well past the size it was read with.
        for (unsigned v = 0; v < 40; ++v)
            polyline->addVertexAt(0, AcGePoint2d(-1.0 * v, 7.0));
        polyline->removeVertexAt(3);
        auto* copy = AcDbPolyline::cast(polyline->clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->numVerts(), 43u);
        // The copy was never added to a database, so it belongs to this test.
        delete copy;
    }
    addPolyline(first.get(), 5);
    AcDbObjectPointer<AcDbPolyline>(readId, AcDb::kForWrite)->erase();

    std::unique_ptr<AcDbDatabase> second = open(file("arena.kdw"));
    // Closes the first drawing while the second, read from the same file, is still in use. Its
    // memory must go without touching the other's.
    first.reset();
    EXPECT_GT(DrawingMemory::arenaBytes(), before) << "the second drawing keeps its own";
    EXPECT_EQ(dumpDatabase(second.get()), saved);
    ASSERT_EQ(second->saveAs(file("again.kdw").wstring().c_str()), Acad::eOk);
    second.reset();
    // With both drawings closed, the count is back where it was before the first read.
    EXPECT_EQ(DrawingMemory::arenaBytes(), before);
    EXPECT_EQ(dumpDatabase(open(file("again.kdw")).get()), saved);
}

// The leak checker of the sanitizer build sees a drawing that was read and then lost, as it sees
// any other memory nobody holds.
TEST_F(DrawingFileTest, ADrawingReadAndLostIsReportedAsALeak)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the sanitizer build checks for leaks";
#else
    fill();
    const std::filesystem::path path = file("lost.kdw");
    ASSERT_EQ(db_->saveAs(path.wstring().c_str()), Acad::eOk);
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, which suits a statement that starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child leaves with exit(0), but the leak checker runs at exit and turns that into a code
    // other than 0. The test therefore expects a normal exit with a failing code.
    const auto failed = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; };
    EXPECT_EXIT(
        {
            // On a thread of its own, so that no copy of the pointer stays on a stack the checker reads.
            std::thread([&path] {
                // The pointer goes out of scope with the thread, and nothing else holds the
                // drawing.
                auto* lost = new AcDbDatabase(false);
                lost->readDwgFile(path.wstring().c_str());
            }).join();
            std::exit(0);
        },
        failed, "LeakSanitizer: detected memory leaks.*in AcDbDatabase::AcDbDatabase");
#endif
}

// One way to spoil a good file, with the status the read must return and a piece of text its
// message must contain. The change is applied to a fresh copy, so the layout found in the good
// file fits it.
struct Damage {
    const char* name;
    std::function<void(Bytes&, const Layout&)> apply;
    Acad::ErrorStatus status;
    const wchar_t* says;
};

TEST_F(DrawingFileTest, DamagedFilesAreRefusedWithAClearMessage)
{
    fill();
    Bytes good = saveBytes(db_.get(), "good.kdw");
    Layout layout(good);
    // The cases follow the order of the checks. Those that leave the checksum alone must be
    // stopped by the size, the magic or the checksum itself, even where a record's handle was
    // changed; the others renew it to get through to the check they are meant for.
    const Damage damages[] = {
        {"truncated", [](Bytes& b, const Layout&) { b.resize(b.size() / 2); }, Acad::eDwgCRCDoesNotMatch, L"checksum"},
        {"tiny", [](Bytes& b, const Layout&) { b.resize(10); }, Acad::eEndOfFile, L"too short"},
        {"wrong magic", [](Bytes& b, const Layout&) { b[0] = 'X'; }, Acad::eInvalidDrawingFile, L"magic"},
        {"bad checksum", [](Bytes& b, const Layout&) { b[b.size() / 2] ^= 0x40; }, Acad::eDwgCRCDoesNotMatch,
         L"checksum"},
        {"bad checksum over a record's handle",
         [](Bytes& b, const Layout& l) { setU32(b, l.firstRecord + 4, 0xFFFFFFF0); }, Acad::eDwgCRCDoesNotMatch,
         L"checksum"},
        {"newer format",
         [](Bytes& b, const Layout&) {
             setU32(b, 8, 99);
             fixChecksum(b);
         },
         Acad::eInvalidDwgVersion, L"format version 99"},
        {"a header variable without a name",
         [](Bytes& b, const Layout&) {
             // Offset 16 is the length of the first variable's name, behind the magic, the version
             // and the count.
             setU32(b, 8 + 4 + 4, 0);
             fixChecksum(b);
         },
         Acad::eInvalidDrawingFile, L"header variable has no name"},
        {"absurd class count",
         [](Bytes& b, const Layout& l) {
             setU32(b, l.classCount, 0x7FFFFFFF);
             fixChecksum(b);
         },
         Acad::eInvalidDrawingFile, L"absurd class count"},
        {"absurd record count",
         [](Bytes& b, const Layout& l) {
             setU32(b, l.recordCount, 0xFFFFFFFF);
             fixChecksum(b);
         },
         Acad::eInvalidDrawingFile, L"absurd record count"},
        {"unknown class index",
         [](Bytes& b, const Layout& l) {
             // A record begins with the index of its class in the class table; 500 is past the end
             // of that table.
             setU32(b, l.firstRecord, 500);
             fixChecksum(b);
         },
         Acad::eInvalidDrawingFile, L"class table has"},
        {"record length beyond the file",
         [](Bytes& b, const Layout& l) {
             // The length of the record's data stands 20 bytes into it.
             setU32(b, l.firstRecord + 20, 0x10000000);
             fixChecksum(b);
         },
         Acad::eInvalidDrawingFile, L"more than the file holds"},
        {"bytes after the records",
         [](Bytes& b, const Layout&) {
             // The three bytes go in before the checksum. At the very end they would be taken for
             // a part of it.
             b.insert(b.end() - kDrawingChecksumSize, 3, 0);
             fixChecksum(b);
         },
         Acad::eInvalidDrawingFile, L"unexpected bytes"},
    };
    for (const Damage& damage : damages) {
        Bytes bytes = good;
        damage.apply(bytes, layout);
        writeBytes(file("damaged.kdw"), bytes);
        std::unique_ptr<AcDbDatabase> database = open(file("damaged.kdw"), damage.status);
        EXPECT_NE(database->lastFileError().find(damage.says), std::wstring::npos)
            << damage.name << ": " << std::string(database->lastFileError().begin(), database->lastFileError().end());
        // A refused file leaves the database as it was: the good file reads into it as into a new one.
        ASSERT_EQ(database->readDwgFile(file("good.kdw").wstring().c_str()), Acad::eOk) << damage.name;
        EXPECT_EQ(saveBytes(database.get(), "again.kdw"), good) << damage.name;
    }
    // A missing file has a status of its own, apart from those for damaged ones.
    open(file("no-such.kdw"), Acad::eFileNotFound);
}

TEST_F(DrawingFileTest, RecordsShorterOrLongerThanTheirClassReads)
{
    struct Case {
        int extraBytes;
        bool dropLastField;
        const wchar_t* says;
    };
    const Case cases[] = {{3, false, L"longer than its class reads"}, {0, true, L"shorter than its class reads"}};
    for (const Case& c : cases) {
        // Each case gets a database of its own with a single thing, so the message can be about no
        // other object.
        auto database = std::make_unique<AcDbDatabase>();
        addThing(1, database.get());
        CoreThing::extraBytes = c.extraBytes;
        CoreThing::dropLastField = c.dropLastField;
        ASSERT_EQ(database->saveAs(file("odd.kdw").wstring().c_str()), Acad::eOk);
        // Both switches change how the class writes. They are put back before the read, so that
        // the normal reader meets a record of the wrong length.
        CoreThing::extraBytes = 0;
        CoreThing::dropLastField = false;
        // Unlike a newer version or a reader that throws, a wrong length does not turn the record
        // into a proxy: the whole read is refused, with the class named in the message.
        std::unique_ptr<AcDbDatabase> reopened = open(file("odd.kdw"), Acad::eDwgObjectImproperlyRead);
        EXPECT_NE(reopened->lastFileError().find(c.says), std::wstring::npos);
        EXPECT_NE(reopened->lastFileError().find(L"CoreThing"), std::wstring::npos);
    }
}
} // namespace
