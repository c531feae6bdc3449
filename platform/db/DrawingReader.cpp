/*
 * Turns the bytes of a drawing file into objects of a database in two passes. The first, parse(),
 * fills the header, root ids and class table, marks the stub of each record's handle as pending
 * and notes where the record's bytes lie, while the checksum runs a step ahead. The second, in
 * read(), goes through the records in file order and has load() make each object still pending,
 * let it read its fields and put a proxy in its place when its class cannot. A failure is kept in
 * status_ and ends the read. checkOpening() judges a file's first bytes without a database.
 */
#include "db/DrawingReader.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbObjectState.h"
#include "db/AcDbProxyEntity.h"
#include "db/AcDbProxyObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/DrawingFileFiler.h"
#include "db/DrawingMemory.h"
#include "db/FiledFields.h"
#include "db/HeaderVariables.h"
#include "db/ProxyGraphics.h"
#include "rx/AcRxClass.h"
#include "win/Utf8.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

namespace {
constexpr std::size_t kMagicSize = sizeof kDrawingMagic;
constexpr std::size_t kPreambleSize = kMagicSize + 4;
// The fewest bytes a class row and a record can take: a bound on how many the rest can hold.
constexpr std::size_t kMinClassRowSize = 4 * 4 + 3 * 4 + 1;
constexpr std::size_t kMinRecordSize = 4 + 8 + 8 + 4 + 4;
// How much is read before doneWith hears of it.
constexpr std::size_t kDoneStep = std::size_t{4} << 20;

std::wstring hex(Adesk::UInt64 handle) { return AcDbHandle(handle).text(); }

// The magic and the format version, which the bytes hold when they are enough for a drawing.
Acad::ErrorStatus checkPreamble(const Adesk::UInt8* bytes, std::size_t size, std::wstring& problem)
{
    // At least 20 bytes: 8 of magic, 4 of version and 8 of checksum. This also keeps the body size
    // in parse(), the size less the checksum, from wrapping below zero.
    if (size < kPreambleSize + kDrawingChecksumSize) {
        problem = L"the file is too short to be a drawing (" + std::to_wstring(size) + L" bytes)";
        return Acad::eEndOfFile;
    }
    if (std::memcmp(bytes, kDrawingMagic, kMagicSize) != 0) {
        problem = L"the file is not a drawing (wrong magic)";
        return Acad::eInvalidDrawingFile;
    }
    Adesk::UInt32 version = 0;
    std::memcpy(&version, bytes + kMagicSize, sizeof version);
    if (version == 0 || version > kDrawingFormatVersion) {
        problem = L"the drawing has format version " + std::to_wstring(version) + L"; this program reads versions 1 to " +
                  std::to_wstring(kDrawingFormatVersion);
        return Acad::eInvalidDwgVersion;
    }
    return Acad::eOk;
}

std::wstring readText(DrawingFileFiler& filer)
{
    std::wstring text;
    readFiledText(&filer, text);
    return text;
}
} // namespace

// The bytes are used where they lie, so they must stay readable until read() has returned.
DrawingReader::DrawingReader(AcDbDatabase* database, const Adesk::UInt8* bytes, std::size_t size, DoneWith doneWith)
    : database_(database), bytes_(bytes), size_(size), doneWith_(std::move(doneWith))
{
}

// Passes progress on in steps of at least 4 MB, so that small records do not cause a call each.
// The callback may be empty.
void DrawingReader::readUpTo(std::size_t offset)
{
    if (!doneWith_ || offset < doneUpTo_ + kDoneStep)
        return;
    doneWith_(offset);
    doneUpTo_ = offset;
}

// Extends the checksum to 4 MB past the offset or to the end of the body, whichever comes first.
// checkedUpTo_ only grows, so no byte is added twice: at offset 1 MB with 4 MB already checked,
// one more megabyte is added.
void DrawingReader::checkAhead(std::size_t offset)
{
    // A step ahead of the pass over the tables, so that each page is brought in once for both.
    const std::size_t target = std::min(bodySize_, offset + kDoneStep);
    while (checkedUpTo_ < target) {
        const std::size_t end = std::min(target, checkedUpTo_ + kDoneStep);
        checksum_.add(bytes_ + checkedUpTo_, end - checkedUpTo_);
        checkedUpTo_ = end;
    }
}

// First covers whatever the table pass did not reach, as when it stopped early on an error. The
// stored value is copied out because it may lie at an unaligned address.
bool DrawingReader::checksumMatches()
{
    checkAhead(bodySize_);
    Adesk::UInt64 stored = 0;
    std::memcpy(&stored, bytes_ + bodySize_, kDrawingChecksumSize);
    return stored == checksum_.value();
}

// The first failure wins: a later one changes neither status nor text, and the status returned is
// the one kept, which may differ from the one passed in.
Acad::ErrorStatus DrawingReader::fail(Acad::ErrorStatus status, std::wstring problem)
{
    if (status_ == Acad::eOk) {
        status_ = status;
        problem_ = std::move(problem);
    }
    return status_;
}

// Needs a record that parseTables() accepted, as its class index is used unchecked.
std::wstring DrawingReader::describe(const Record& record) const
{
    return L"the record of handle " + hex(record.stub->handle.value()) + L" (class " +
           classes_[record.classIndex].name + L")";
}

Acad::ErrorStatus DrawingReader::read()
{
    // Whatever ends the read, no stub may wait for a record of a reader that is gone.
    struct Detach {
        DatabaseCore& core;
        const std::vector<Record>& records;
        ~Detach()
        {
            core.setReader(nullptr);
            for (const Record& record : records)
                record.stub->pendingRecord = -1;
        }
    } detach{database_->core(), records_};
    const DrawingMemory::ReadingInto inArena(database_->core().arena());
    // The tables are read in the same pass as the checksum, before it is known to match.
    const DatabaseCore::TablesState before = database_->core().tablesState();
    if (parse() != Acad::eOk) {
        // Emptied before the tables are put back, so that Detach finds no records and touches no
        // stubs of the abandoned pass.
        records_.clear();
        database_->core().restoreTables(before);
        return status_;
    }
    // The total was summed up in parseTables(), so room for all filed graphics can be made at
    // once.
    database_->core().proxyGraphics().reserveFiled(graphicsSize_);
    database_->core().setReader(this);
    // In the order of the file, which its writer keeps in handle order: each page is read once.
    for (const Record& record : records_) {
        if (status_ != Acad::eOk)
            break;
        // Loading one object may already have loaded this one; load() clears the mark, so no
        // record is loaded twice.
        if (record.stub->isPending())
            load(record.stub);
        // Every record up to this one is read (a later one read earlier lies ahead of it).
        readUpTo(record.graphicsOffset + record.graphicsLength);
    }
    // The last call reports the full size, checksum included, and comes even when the loop stopped
    // on a failure.
    if (doneWith_)
        doneWith_(size_);
    return status_;
}

Acad::ErrorStatus DrawingReader::checkOpening(const Adesk::UInt8* bytes, std::size_t available, std::size_t fileSize,
                                              std::wstring& problem)
{
    // Fewer bytes than the file's size when another program shortened it meanwhile.
    const Acad::ErrorStatus status = checkPreamble(bytes, available, problem);
    if (status != Acad::eOk)
        return status;
    // The file's full size tells where the checksum begins, and the filer is stopped there even
    // when all bytes are at hand, so that the checksum is not read as header data.
    const std::size_t bodySize = fileSize - kDrawingChecksumSize;
    DrawingFileFiler filer(nullptr);
    filer.startReading(bytes, std::min(available, bodySize));
    filer.seek(static_cast<Adesk::Int64>(kPreambleSize), AcDb::kSeekFromStart);
    HeaderVariables header;
    if (header.readFrom(&filer, problem))
        return Acad::eOk;
    // What lies past the first bytes is for the whole read to judge.
    if (filer.ranPastEnd() && available < bodySize) {
        problem.clear();
        return Acad::eOk;
    }
    return Acad::eInvalidDrawingFile;
}

// Checks the preamble, then reads the tables and settles the checksum. The preamble comes first
// because the body size is only meaningful for a file that is long enough.
Acad::ErrorStatus DrawingReader::parse()
{
    std::wstring problem;
    const Acad::ErrorStatus preamble = checkPreamble(bytes_, size_, problem);
    if (preamble != Acad::eOk)
        return fail(preamble, problem);
    bodySize_ = size_ - kDrawingChecksumSize;
    DrawingFileFiler filer(database_);
    filer.startReading(bytes_, bodySize_);
    filer.seek(static_cast<Adesk::Int64>(kPreambleSize), AcDb::kSeekFromStart);
    checkAhead(0);
    // The returned status is not needed here, since fail() has kept it in status_.
    parseTables(filer);
    // A damaged file is said to be damaged, whatever its tables tripped over.
    if (!checksumMatches()) {
        // Cleared because fail() would otherwise keep the earlier error: a damaged count reported
        // as absurd gives way to the bad checksum that explains it.
        status_ = Acad::eOk;
        return fail(Acad::eDwgCRCDoesNotMatch, L"bad checksum: the file is damaged");
    }
    return status_;
}

// Reads the sections in file order and makes no objects. Counts and lengths are held against the
// bytes that remain before they are used, and the filer's status is asked after a group of reads
// rather than after each one.
Acad::ErrorStatus DrawingReader::parseTables(DrawingFileFiler& filer)
{
    DatabaseCore& core = database_->core();
    std::wstring headerProblem;
    if (!core.header().readFrom(&filer, headerProblem))
        return fail(Acad::eInvalidDrawingFile, headerProblem);
    Adesk::UInt32 rootCount = 0;
    filer.readUInt32(&rootCount);
    if (rootCount != AcDbDatabase::kRootObjectCount)
        return fail(Acad::eInvalidDrawingFile, L"the drawing lists " + std::to_wstring(rootCount) +
                                                   L" root objects, expected " +
                                                   std::to_wstring(AcDbDatabase::kRootObjectCount));
    for (int root = 0; root < AcDbDatabase::kRootObjectCount; ++root) {
        AcDbHardPointerId id;
        filer.readHardPointerId(&id);
        core.setRootId(static_cast<AcDbDatabase::RootObject>(root), id);
    }
    Adesk::UInt64 handseed = 0;
    filer.readUInt64(&handseed);
    core.raiseHandseed(AcDbHandle(handseed));

    Adesk::UInt32 classCount = 0;
    filer.readUInt32(&classCount);
    if (filer.filerStatus() != Acad::eOk)
        return fail(Acad::eEndOfFile, L"the file is truncated in its header");
    // A row takes at least 29 bytes: four string lengths, three numbers and the flags. With 290
    // bytes left, a count of 11 is refused.
    if (classCount > filer.remaining() / kMinClassRowSize)
        return fail(Acad::eInvalidDrawingFile, L"absurd class count " + std::to_wstring(classCount));
    for (Adesk::UInt32 i = 0; i < classCount && filer.filerStatus() == Acad::eOk; ++i) {
        DrawingClass row;
        row.name = readText(filer);
        row.parentName = readText(filer);
        row.dxfName = readText(filer);
        row.appName = readText(filer);
        filer.readUInt32(&row.proxyFlags);
        filer.readUInt32(&row.dwgVersion);
        filer.readUInt32(&row.maintenanceVersion);
        filer.readUInt8(&row.flags);
        // Kept at the same index as the row in classes_. It is null for a class the program does
        // not know, whose records then become proxies.
        runtimeClasses_.push_back(acrxFindClass(row.name.c_str()));
        classes_.push_back(std::move(row));
    }
    Adesk::UInt32 recordCount = 0;
    filer.readUInt32(&recordCount);
    // Also catches a class loop that stopped before its count was reached.
    if (filer.filerStatus() != Acad::eOk)
        return fail(Acad::eEndOfFile, L"the file is truncated in its class table");
    // Must come before the reserves below, or a damaged count could ask for an enormous amount of
    // memory. At 28 bytes for the smallest record, 280 bytes hold no more than 10.
    if (recordCount > filer.remaining() / kMinRecordSize)
        return fail(Acad::eInvalidDrawingFile, L"absurd record count " + std::to_wstring(recordCount));

    records_.reserve(recordCount);
    core.reserveStubs(recordCount);
    for (Adesk::UInt32 i = 0; i < recordCount; ++i) {
        Record record;
        Adesk::UInt64 handle = 0;
        Adesk::UInt32 length = 0;
        filer.readUInt32(&record.classIndex);
        filer.readUInt64(&handle);
        filer.readUInt64(&record.owner);
        filer.readUInt32(&length);
        if (filer.filerStatus() != Acad::eOk)
            return fail(Acad::eEndOfFile, L"the file is truncated at record " + std::to_wstring(i));
        auto which = [&] { return L"record " + std::to_wstring(i) + L" (handle " + hex(handle) + L")"; };
        if (record.classIndex >= classes_.size())
            return fail(Acad::eInvalidDrawingFile, which() + L" names class " + std::to_wstring(record.classIndex) +
                                                       L", but the class table has " +
                                                       std::to_wstring(classes_.size()) + L" classes");
        if (handle == 0)
            return fail(Acad::eInvalidDrawingFile, L"record " + std::to_wstring(i) + L" has the null handle");
        record.stub = core.stubOf(AcDbHandle(handle), true);
        // Each accepted record leaves its stub pending, so a stub that is pending already has met
        // its handle before.
        if (record.stub->isPending())
            return fail(Acad::eInvalidDrawingFile, L"handle " + hex(handle) + L" is given to two records");
        // Checked before the seek, so that the noted range lies within the body and readFields()
        // can use it unchecked.
        if (length > filer.remaining())
            return fail(Acad::eInvalidDrawingFile,
                        which() + L" claims " + std::to_wstring(length) + L" bytes, more than the file holds");
        record.dataOffset = filer.readPosition();
        record.dataLength = length;
        filer.seek(static_cast<Adesk::Int64>(length), AcDb::kSeekFromCurrent);
        filer.readUInt32(&length);
        if (filer.filerStatus() != Acad::eOk || length > filer.remaining())
            return fail(Acad::eInvalidDrawingFile, which() + L" has proxy graphics longer than the file holds");
        record.graphicsOffset = filer.readPosition();
        record.graphicsLength = length;
        graphicsSize_ += length;
        filer.seek(static_cast<Adesk::Int64>(length), AcDb::kSeekFromCurrent);
        // The index the record is about to get: 0 for the first one, while -1 stands for no
        // record.
        record.stub->pendingRecord = static_cast<long>(records_.size());
        records_.push_back(record);
        checkAhead(filer.readPosition());
    }
    // The records must end exactly where the checksum begins.
    if (filer.remaining() != 0)
        return fail(Acad::eInvalidDrawingFile,
                    std::to_wstring(filer.remaining()) + L" unexpected bytes after the last record");
    return Acad::eOk;
}

AcDbObject* DrawingReader::makeProxy(const DrawingClass& row, bool isEntity) const
{
    if (isEntity)
        return new AcDbProxyEntity(row);
    return new AcDbProxyObject(row);
}

// Makes an empty object for a record, which the caller owns. The class must yield a database
// object whose kind agrees with the file: when the row is flagged as an entity but the class makes
// a plain object, that object is deleted and a proxy entity takes its place.
AcDbObject* DrawingReader::instantiate(Adesk::UInt32 classIndex) const
{
    const DrawingClass& row = classes_[classIndex];
    AcRxClass* rxClass = runtimeClasses_[classIndex];
    AcRxObject* created = rxClass ? rxClass->create() : nullptr;
    AcDbObject* object = AcDbObject::cast(created);
    if (object != nullptr && object->isKindOf(AcDbEntity::desc()) == row.isEntity())
        return object;
    delete created;
    return makeProxy(row, row.isEntity());
}

// Lets the object read its record and checks that it took exactly the record's bytes. eMakeMeProxy
// goes back to load() without being recorded as a failure; the other errors go through fail() and
// end the read.
Acad::ErrorStatus DrawingReader::readFields(AcDbObject* object, const Record& record, std::wstring& thrown)
{
    DrawingFileFiler filer(database_);
    // The filer sees this record alone, so a class that reads too much runs past the end instead
    // of into the next record.
    filer.startReading(bytes_ + record.dataOffset, record.dataLength);
    Acad::ErrorStatus status = Acad::eOk;
    // A module's reader must not end the program: what it cannot read is kept as a proxy. A
    // shortage of memory, thrown or answered, is no damage of the record: it ends the read.
    try {
        status = object->dwgIn(&filer);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        thrown = L"its reader threw \"" + fromUtf8(error.what()) + L"\"";
        return Acad::eMakeMeProxy;
    } catch (...) {
        thrown = L"its reader threw an exception";
        return Acad::eMakeMeProxy;
    }
    if (status == Acad::eOutOfMemory)
        throw std::bad_alloc();
    // Comes before the length checks, because an object that gives up may leave part of its record
    // unread.
    if (status == Acad::eMakeMeProxy)
        return status;
    // Asked before the general status, so that a record that is too short is reported as such and
    // not just by a number.
    if (filer.ranPastEnd())
        return fail(Acad::eDwgObjectImproperlyRead, describe(record) + L" is shorter than its class reads");
    if (status != Acad::eOk)
        return fail(Acad::eDwgObjectImproperlyRead,
                    describe(record) + L" cannot be read (status " + std::to_wstring(status) + L")");
    // Bytes left over mean that class and record disagree, for example when 40 of 48 bytes were
    // read.
    if (filer.remaining() != 0)
        return fail(Acad::eDwgObjectImproperlyRead, describe(record) + L" is longer than its class reads (" +
                                                        std::to_wstring(filer.readPosition()) + L" of " +
                                                        std::to_wstring(record.dataLength) + L" bytes read)");
    return Acad::eOk;
}

// Makes the object of one pending record and ties it to its stub. A stub that is not pending is
// left alone, so repeated calls do no harm.
void DrawingReader::load(AcDbStub* stub)
{
    if (!stub->isPending())
        return;
    const Record& record = records_[static_cast<std::size_t>(stub->pendingRecord)];
    // Cleared before any field is read, so that a call for the same stub during the read returns
    // at once instead of starting over.
    stub->pendingRecord = -1;
    DatabaseCore& core = database_->core();
    const DrawingClass& row = classes_[record.classIndex];
    // The owner need not be loaded yet: its stub is enough to name it.
    AcDbObjectId ownerId(core.stubOf(AcDbHandle(record.owner), true));

    AcDbObject* object = instantiate(record.classIndex);
    AcDbObjectState::beginLoad(object, stub);
    AcDbObjectState::setOwner(object, ownerId);
    std::wstring thrown;
    Acad::ErrorStatus status = readFields(object, record, thrown);
    if (status == Acad::eMakeMeProxy) {
        // A record newer than its class, or one its class fails on: the object becomes a proxy
        // that keeps the record.
        if (!thrown.empty())
            notes_.push_back(describe(record) + L" cannot be read (" + thrown + L"); it is kept as it is");
        // Asked while the object still exists. instantiate() has made sure that it agrees with the
        // class row.
        bool isEntity = object->isKindOf(AcDbEntity::desc());
        AcDbObjectState::finishLoad(object);
        // The stub must not point to the object once it is deleted.
        stub->object = nullptr;
        delete object;
        object = makeProxy(row, isEntity);
        AcDbObjectState::beginLoad(object, stub);
        AcDbObjectState::setOwner(object, ownerId);
        // Starts again at the beginning of the record, whatever the first attempt consumed. If the
        // proxy fails too, it still stays tied to the stub, and the recorded failure stops the
        // loop in read().
        if (readFields(object, record, thrown) == Acad::eMakeMeProxy)
            fail(Acad::eDwgObjectImproperlyRead, describe(record) + L" cannot be read, not even as a proxy");
    }
    const GraphicsBytes graphics(bytes_ + record.graphicsOffset, record.graphicsLength);
    // A proxy entity gets its own copy of the graphics. For another object that keeps them they
    // are filed in the database under its stub, and for the rest they go no further.
    if (auto* proxy = AcDbProxyEntity::cast(object))
        proxy->setGraphics(std::vector<Adesk::UInt8>(graphics.begin(), graphics.end()));
    else if (keepsProxyGraphics(object))
        core.proxyGraphics().keepFiled(stub, graphics);
    AcDbObjectState::finishLoad(object);
    // Counted once per record, whether the object or its proxy was kept.
    core.countObject(1);
}
