#include "db/DrawingWriter.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectState.h"
#include "db/AcDbProxyEntity.h"
#include "db/AcDbProxyObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/DrawingFileFiler.h"
#include "db/DrawingFileFormat.h"
#include "db/ProxyGraphics.h"
#include "rx/AcRxClass.h"
#include "win/Utf8.h"

#include <exception>
#include <map>
#include <new>

namespace {
DrawingClass classOf(const AcDbObject* object)
{
    if (const auto* proxy = AcDbProxyObject::cast(object))
        return proxy->record().drawingClass;
    if (const auto* proxy = AcDbProxyEntity::cast(object))
        return proxy->record().drawingClass;
    const AcRxClass* rxClass = object->isA();
    DrawingClass row;
    row.name = rxClass->name();
    row.parentName = rxClass->myParent() ? rxClass->myParent()->name() : rxClass->parentName();
    row.dxfName = rxClass->dxfName();
    row.appName = rxClass->appName();
    row.proxyFlags = static_cast<Adesk::UInt32>(rxClass->proxyFlags());
    int dwgVersion = 0;
    int maintenanceVersion = 0;
    rxClass->getClassVersion(dwgVersion, maintenanceVersion);
    row.dwgVersion = static_cast<Adesk::UInt32>(dwgVersion);
    row.maintenanceVersion = static_cast<Adesk::UInt32>(maintenanceVersion);
    row.flags = object->isKindOf(AcDbEntity::desc()) ? kEntityClassFlag : 0;
    return row;
}

// What the object files as its graphics: a proxy's own, a module entity's as kept or captured now.
GraphicsBytes graphicsOf(DatabaseCore& core, AcDbStub* stub, AcDbObject* object)
{
    if (const auto* proxy = AcDbProxyEntity::cast(object))
        return proxy->record().graphics;
    if (!keepsProxyGraphics(object))
        return {};
    return core.proxyGraphics().of(stub, AcDbEntity::cast(object));
}

void writeClass(DrawingFileFiler& filer, const DrawingClass& row)
{
    filer.writeString(row.name.c_str());
    filer.writeString(row.parentName.c_str());
    filer.writeString(row.dxfName.c_str());
    filer.writeString(row.appName.c_str());
    filer.writeUInt32(row.proxyFlags);
    filer.writeUInt32(row.dwgVersion);
    filer.writeUInt32(row.maintenanceVersion);
    filer.writeUInt8(row.flags);
}

// A UInt32 length written ahead of what it counts, filled in once that is written.
class LengthSlot {
public:
    explicit LengthSlot(DrawingFileFiler& filer) : filer_(filer), at_(filer.writePosition())
    {
        filer.writeUInt32(0);
    }
    ~LengthSlot()
    {
        auto length = static_cast<Adesk::UInt32>(filer_.writePosition() - at_ - sizeof(Adesk::UInt32));
        filer_.overwrite(at_, &length, sizeof length);
    }
    LengthSlot(const LengthSlot&) = delete;
    LengthSlot& operator=(const LengthSlot&) = delete;

private:
    DrawingFileFiler& filer_;
    std::size_t at_;
};

// The record of one object and its proxy graphics; eOk, or the writer's failure (an exception
// counts as one: it must not escape the save). A shortage of memory, thrown or answered, is no
// fault of the object's: it ends the save, which leaves the file as it was.
Acad::ErrorStatus writeRecord(DrawingFileFiler& file, DatabaseCore& core, AcDbStub* stub, AcDbObject* object,
                              std::wstring& failure)
{
    GraphicsBytes graphics;
    Acad::ErrorStatus status = Acad::eOk;
    {
        // Ended also when saying what the writer threw runs short of memory.
        const AcDbObjectState::Filing filing(object);
        try {
            {
                LengthSlot length(file);
                status = object->dwgOut(&file);
            }
            if (status == Acad::eOutOfMemory)
                throw std::bad_alloc();
            if (status == Acad::eOk)
                graphics = graphicsOf(core, stub, object);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            status = Acad::eInvalidInput;
            failure = L"its writer threw \"" + fromUtf8(error.what()) + L"\"";
        } catch (...) {
            status = Acad::eInvalidInput;
            failure = L"its writer threw an exception";
        }
    }
    if (status != Acad::eOk && failure.empty())
        failure = L"its writer failed (status " + std::to_wstring(static_cast<int>(status)) + L")";
    file.writeUInt32(static_cast<Adesk::UInt32>(graphics.size()));
    if (!graphics.empty())
        file.writeBytes(graphics.data(), graphics.size());
    return status;
}

// Records are handed on once this much is written (whole records only: a record's length is
// filled in after its fields).
constexpr std::size_t kPieceSize = 1 << 20;
} // namespace

bool writeDrawing(AcDbDatabase* database, const ByteSink& sink, std::wstring& problem)
{
    DatabaseCore& core = database->core();
    struct Entry {
        AcDbStub* stub;
        AcDbObject* object;
        Adesk::UInt32 classIndex;
    };
    std::vector<Entry> entries;
    std::vector<DrawingClass> classes;
    // A row is shared by what names the same class in every field: a proxy's row is written as it
    // was read, beside the row of a class of its name that tells otherwise (an entity flag the
    // class does not have, another version), so that the proxy reads back as what it was.
    std::map<DrawingClass, Adesk::UInt32> classIndex;
    // Any object but a proxy has its class known by its descriptor.
    std::map<const AcRxClass*, Adesk::UInt32> knownClassIndex;
    auto indexOf = [&](const AcDbObject* object) {
        bool isProxy = object->isAProxy();
        if (!isProxy)
            if (auto known = knownClassIndex.find(object->isA()); known != knownClassIndex.end())
                return known->second;
        DrawingClass row = classOf(object);
        auto [entry, added] = classIndex.emplace(row, static_cast<Adesk::UInt32>(classes.size()));
        if (added)
            classes.push_back(std::move(row));
        if (!isProxy)
            knownClassIndex.emplace(object->isA(), entry->second);
        return entry->second;
    };
    for (AcDbStub* stub : core.filledStubsInHandleOrder()) {
        AcDbObject* object = core.resident(stub);
        if (object != nullptr && !object->isErased())
            entries.push_back(Entry{stub, object, indexOf(object)});
    }

    DrawingFileFiler file(database);
    DrawingChecksum checksum;
    auto handOn = [&]() {
        checksum.add(file.writtenData(), file.writePosition());
        bool taken = sink(file.writtenData(), file.writePosition());
        file.discardWritten();
        return taken;
    };
    file.writeBytes(kDrawingMagic, sizeof kDrawingMagic);
    file.writeUInt32(kDrawingFormatVersion);
    core.header().writeTo(&file);
    file.writeUInt32(AcDbDatabase::kRootObjectCount);
    for (int root = 0; root < AcDbDatabase::kRootObjectCount; ++root)
        file.writeHardPointerId(core.rootId(static_cast<AcDbDatabase::RootObject>(root)));
    file.writeUInt64(core.handseed().value());
    file.writeUInt32(static_cast<Adesk::UInt32>(classes.size()));
    for (const DrawingClass& row : classes)
        writeClass(file, row);
    file.writeUInt32(static_cast<Adesk::UInt32>(entries.size()));
    for (const Entry& entry : entries) {
        AcDbObjectId ownerId = entry.object->ownerId();
        file.writeUInt32(entry.classIndex);
        file.writeUInt64(entry.stub->handle.value());
        file.writeUInt64(ownerId.database() == database ? ownerId.handle().value() : 0);
        std::wstring failure;
        if (writeRecord(file, core, entry.stub, entry.object, failure) != Acad::eOk) {
            problem = L"the object of handle " + entry.stub->handle.text() + L" (class " +
                      classes[entry.classIndex].name + L") cannot be written: " + failure;
            return false;
        }
        if (file.writePosition() >= kPieceSize && !handOn())
            return false;
    }
    if (!handOn())
        return false;
    Adesk::UInt8 trailer[kDrawingChecksumSize];
    Adesk::UInt64 value = checksum.value();
    for (std::size_t i = 0; i < kDrawingChecksumSize; ++i)
        trailer[i] = static_cast<Adesk::UInt8>(value >> (8 * i));
    return sink(trailer, sizeof trailer);
}

std::vector<Adesk::UInt8> writeDrawing(AcDbDatabase* database)
{
    std::vector<Adesk::UInt8> bytes;
    std::wstring problem;
    const bool written = writeDrawing(
        database,
        [&](const Adesk::UInt8* data, std::size_t size) {
            bytes.insert(bytes.end(), data, data + size);
            return true;
        },
        problem);
    return written ? bytes : std::vector<Adesk::UInt8>();
}
