/*
 * Gives the database-core tests objects and reactors whose behaviour can be steered and watched,
 * and a fixture to run them in. CoreThing files a number and three ids; its static switches alter
 * the record it writes or hook into file reading and writing. CoreLine files two points and draws
 * the line between them. Notifications to objects and reactors go into one shared event log, so
 * their order can be compared. The fixture registers the classes and resets the log and several
 * switches before it makes a working drawing and a temporary folder for its helpers.
 */
#include "CoreTestObjects.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

ACRX_BUILTIN_DEFINE_MEMBERS(CoreThing, AcDbObject, ACRX_CONSTRUCTOR(CoreThing), L"CORETHING")
ACRX_DXF_DEFINE_MEMBERS(CoreLine, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, CORELINE,
                        L"\"KOBAR_TESTDBAPP\" core test entity")

std::vector<std::string>& eventLog()
{
    // Built on the first call and shared by reference, so all writers append to the same list
    // until the fixture clears it.
    static std::vector<std::string> log;
    return log;
}

Adesk::UInt16 CoreThing::writtenVersion = CoreThing::kKnownVersion;
int CoreThing::extraBytes = 0;
bool CoreThing::dropLastField = false;
std::function<void(CoreThing*)> CoreThing::onFileRead;
std::function<Acad::ErrorStatus()> CoreThing::onFileWrite;
int CoreThing::liveCount = 0;
int CoreThing::lastCloneContext = -1;

CoreThing::CoreThing() { ++liveCount; }
CoreThing::~CoreThing() { --liveCount; }

Adesk::Int32 CoreThing::value() const
{
    assertReadEnabled();
    return value_;
}
void CoreThing::setValue(Adesk::Int32 value)
{
    assertWriteEnabled();
    value_ = value;
}
AcDbObjectId CoreThing::link() const
{
    assertReadEnabled();
    return link_;
}
void CoreThing::setLink(AcDbObjectId id)
{
    assertWriteEnabled();
    link_ = id;
}
AcDbObjectId CoreThing::hardLink() const
{
    assertReadEnabled();
    return hardLink_;
}
void CoreThing::setHardLink(AcDbObjectId id)
{
    assertWriteEnabled();
    hardLink_ = id;
}
AcDbObjectId CoreThing::owned() const
{
    assertReadEnabled();
    return owned_;
}
void CoreThing::setOwned(AcDbObjectId id)
{
    assertWriteEnabled();
    owned_ = id;
}

// Reads in exactly the order dwgOutFields writes: base class, version, number, soft pointer, hard
// pointer, hard ownership. An error from the base or the version ends it before a field of this
// class is touched.
Acad::ErrorStatus CoreThing::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    status = readRecordVersion(filer, kKnownVersion, version);
    if (status != Acad::eOk)
        return status;
    // The filer reads into ids typed by the kind of reference, while the fields are plain ids, so
    // locals take them first.
    AcDbSoftPointerId link;
    AcDbHardPointerId hardLink;
    AcDbHardOwnershipId owned;
    filer->readInt32(&value_);
    filer->readSoftPointerId(&link);
    filer->readHardPointerId(&hardLink);
    filer->readHardOwnershipId(&owned);
    link_ = link;
    hardLink_ = hardLink;
    owned_ = owned;
    // The hook runs only for files, not for undo or clone copies, and after the fields are set, so
    // it sees the values just read.
    if (filer->filerType() == AcDb::kFileFiler && onFileRead)
        onFileRead(this);
    return filer->filerStatus();
}

Acad::ErrorStatus CoreThing::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The version, the dropped field and the extra bytes apply to every filer, unlike the hook
    // below. With extraBytes at 3, for instance, three bytes of 0xEE follow the last field.
    writeRecordVersion(filer, writtenVersion);
    filer->writeInt32(value_);
    filer->writeSoftPointerId(link_);
    filer->writeHardPointerId(hardLink_);
    if (!dropLastField)
        filer->writeHardOwnershipId(owned_);
    for (int i = 0; i < extraBytes; ++i)
        filer->writeUInt8(0xEE);
    // The hook's answer replaces the filer's status, so a test can make the writing fail although
    // the fields went out.
    if (filer->filerType() == AcDb::kFileFiler && onFileWrite)
        return onFileWrite();
    return filer->filerStatus();
}

// A thing with value 7 logs thing7:erased, and thing7:erased(undo) when the erase is taken back.
// The cascade follows only the erase; taking it back does not touch the link.
void CoreThing::erased(const AcDbObject*, Adesk::Boolean erasing)
{
    eventLog().push_back("thing" + std::to_string(value_) + ":erased" + (erasing ? "" : "(undo)"));
    if (!cascadeErase || !erasing)
        return;
    // A null or already erased link does not open, and the cascade ends there without an error.
    AcDbObjectPointer<AcDbObject> dependent(link_, AcDb::kForWrite);
    if (dependent.openStatus() == Acad::eOk)
        dependent->erase(true);
}

void CoreThing::modified(const AcDbObject*) { eventLog().push_back("thing" + std::to_string(value_) + ":modified"); }

void CoreThing::openedForModify(const AcDbObject*)
{
    eventLog().push_back("thing" + std::to_string(value_) + ":openedForModify");
}

// Any status but eOk makes the erase fail, so a test can have an object refuse it.
Acad::ErrorStatus CoreThing::subErase(Adesk::Boolean) { return eraseAnswer; }

Acad::ErrorStatus CoreThing::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                          Adesk::Boolean isPrimary) const
{
    lastCloneContext = idMap.deepCloneContext();
    return AcDbObject::subDeepClone(owner, clone, idMap, isPrimary);
}

AcGePoint3d CoreLine::start() const
{
    assertReadEnabled();
    return start_;
}
AcGePoint3d CoreLine::end() const
{
    assertReadEnabled();
    return end_;
}
void CoreLine::set(const AcGePoint3d& start, const AcGePoint3d& end)
{
    assertWriteEnabled();
    start_ = start;
    end_ = end;
}

Acad::ErrorStatus CoreLine::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // The version 1 stands here and in dwgOutFields; both have to change together with the fields.
    status = readRecordVersion(filer, 1, version);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&start_);
    filer->readPoint3d(&end_);
    return filer->filerStatus();
}

Acad::ErrorStatus CoreLine::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    writeRecordVersion(filer, 1);
    filer->writePoint3d(start_);
    filer->writePoint3d(end_);
    return filer->filerStatus();
}

int CoreLine::drawCount = 0;

Adesk::Boolean CoreLine::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    ++drawCount;
    AcGePoint3d points[2] = {start_, end_};
    worldDraw->geometry().polyline(2, points);
    return Adesk::kTrue;
}

Acad::ErrorStatus CoreLine::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    start_.transformBy(xform);
    end_.transformBy(xform);
    return Acad::eOk;
}

void LoggingReactor::openedForModify(const AcDbObject*) { eventLog().push_back(name_ + ":openedForModify"); }
void LoggingReactor::modified(const AcDbObject*) { eventLog().push_back(name_ + ":modified"); }
void LoggingReactor::erased(const AcDbObject*, Adesk::Boolean erasing)
{
    eventLog().push_back(name_ + ":erased" + (erasing ? "" : "(undo)"));
}
void LoggingReactor::modifiedGraphics(const AcDbEntity*) { eventLog().push_back(name_ + ":modifiedGraphics"); }
void LoggingReactor::modifiedXData(const AcDbObject*) { eventLog().push_back(name_ + ":modifiedXData"); }

void LoggingDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject*)
{
    eventLog().push_back("db:objectAppended");
}
void LoggingDatabaseReactor::objectOpenedForModify(const AcDbDatabase*, const AcDbObject*)
{
    eventLog().push_back("db:objectOpenedForModify");
}
void LoggingDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject*)
{
    eventLog().push_back("db:objectModified");
}
void LoggingDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean erased)
{
    eventLog().push_back(std::string("db:objectErased") + (erased ? "" : "(undo)"));
}

void registerCoreTestClasses()
{
    CoreThing::desc();
    // Each fixture calls this, so the lookup keeps CoreLine from being registered twice. The
    // parent class has to exist before rxInit, and the hierarchy is built after it.
    if (acrxFindClass(L"CoreLine") == nullptr) {
        AcDbEntity::desc();
        CoreLine::rxInit();
        acrxBuildClassHierarchy();
    }
}

CoreFixture::CoreFixture()
{
    registerCoreTestClasses();
    // The log and the switches are static and would otherwise carry over from the previous test
    // into this one.
    eventLog().clear();
    CoreThing::writtenVersion = CoreThing::kKnownVersion;
    CoreThing::extraBytes = 0;
    CoreThing::dropLastField = false;
    CoreThing::onFileRead = nullptr;
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    // Process id, suite and test name go into the folder name, so test processes running side by
    // side do not share files; a leftover folder of the same name is removed first.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("kobar-dbcore-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

CoreFixture::~CoreFixture()
{
    db_.reset();
    std::filesystem::remove_all(folder_);
    CoreThing::onFileRead = nullptr;
}

AcDbObjectId CoreFixture::addThing(Adesk::Int32 value, AcDbDatabase* database)
{
    auto* thing = new CoreThing();
    thing->setValue(value);
    AcDbObjectId id;
    EXPECT_EQ((database ? database : db_.get())->addAcDbObject(id, thing), Acad::eOk);
    thing->close();
    return id;
}

AcDbObjectId CoreFixture::addLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbDatabase* database)
{
    AcDbDatabase* target = database ? database : db_.get();
    auto* line = new CoreLine();
    line->set(start, end);
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(target->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForWrite);
    EXPECT_EQ(modelSpace.openStatus(), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(modelSpace->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    return id;
}

Adesk::Int32 CoreFixture::valueOf(AcDbObjectId id) const
{
    // The true also opens erased things, so a value can be read after an erase. The answer -1
    // means the id did not open as a CoreThing.
    AcDbObjectPointer<CoreThing> thing(id, AcDb::kForRead, true);
    return thing.openStatus() == Acad::eOk ? thing->value() : -1;
}

std::vector<Adesk::UInt8> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take every byte, whitespace included, and a file that cannot be
    // opened gives an empty vector.
    return std::vector<Adesk::UInt8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<Adesk::UInt8> CoreFixture::saveBytes(AcDbDatabase* database, const std::string& name)
{
    EXPECT_EQ(database->saveAs(file(name).wstring().c_str()), Acad::eOk);
    return readBytes(file(name));
}

std::unique_ptr<AcDbDatabase> CoreFixture::reopen(AcDbDatabase* database, const std::string& name)
{
    EXPECT_EQ(database->saveAs(file(name).wstring().c_str()), Acad::eOk);
    // Made with false, the drawing starts without default contents, as readDwgFile expects.
    auto reopened = std::make_unique<AcDbDatabase>(false);
    Acad::ErrorStatus status = reopened->readDwgFile(file(name).wstring().c_str());
    EXPECT_EQ(status, Acad::eOk) << "reading failed";
    return reopened;
}
