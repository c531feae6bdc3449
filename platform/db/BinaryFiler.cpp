#include "db/BinaryFiler.h"

#include "db/resbuf.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeScale3d.h"
#include "ge/AcGeVector2d.h"
#include "ge/AcGeVector3d.h"
#include "win/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the filers write the host's little-endian layout");

BinaryFiler::BinaryFiler(AcDb::FilerType type, AcDbDatabase* database) : AcDbDwgFiler(database), type_(type) {}

std::vector<Adesk::UInt8> BinaryFiler::takeBytes()
{
    std::vector<Adesk::UInt8> taken;
    taken.swap(buffer_);
    readData_ = nullptr;
    readSize_ = readPos_ = 0;
    return taken;
}

void BinaryFiler::rewind() { startReading(buffer_.data(), buffer_.size()); }

void BinaryFiler::startReading(const Adesk::UInt8* data, std::size_t size)
{
    readData_ = data;
    readSize_ = size;
    readPos_ = 0;
    pastEnd_ = false;
    resetFilerStatus();
}

Adesk::Int64 BinaryFiler::tell() const
{
    return static_cast<Adesk::Int64>(readData_ != nullptr ? readPos_ : buffer_.size());
}

Acad::ErrorStatus BinaryFiler::seek(Adesk::Int64 offset, int method)
{
    // Seeking is for reading back what was written: going back to the start of the own buffer.
    if (readData_ == nullptr)
        rewind();
    Adesk::Int64 base = method == AcDb::kSeekFromStart     ? 0
                        : method == AcDb::kSeekFromCurrent ? static_cast<Adesk::Int64>(readPos_)
                                                           : static_cast<Adesk::Int64>(readSize_);
    Adesk::Int64 target = base + offset;
    if (target < 0 || target > static_cast<Adesk::Int64>(readSize_))
        return Acad::eInvalidInput;
    readPos_ = static_cast<std::size_t>(target);
    return Acad::eOk;
}

void BinaryFiler::put(const void* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::size_t at = buffer_.size();
    buffer_.resize(at + size);
    std::memcpy(buffer_.data() + at, data, size);
}

void BinaryFiler::overwrite(std::size_t at, const void* data, std::size_t size)
{
    std::memcpy(buffer_.data() + at, data, size);
}

bool BinaryFiler::failGet(void* data, std::size_t size)
{
    if (size > readSize_ - readPos_) {
        pastEnd_ = true;
        readPos_ = readSize_;
        setFilerStatus(Acad::eEndOfFile);
    }
    if (data != nullptr && size > 0)
        std::memset(data, 0, size);
    return false;
}

template <class T> Acad::ErrorStatus BinaryFiler::readScalar(T* value)
{
    T read{};
    get(&read, sizeof read);
    if (value)
        *value = read;
    return filerStatus();
}

template <class T> Acad::ErrorStatus BinaryFiler::writeScalar(T value)
{
    put(&value, sizeof value);
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::readBool(Adesk::Boolean* value)
{
    Adesk::UInt8 byte = 0;
    readScalar(&byte);
    if (value)
        *value = byte != 0;
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeBool(Adesk::Boolean value) { return writeScalar<Adesk::UInt8>(value ? 1 : 0); }
Acad::ErrorStatus BinaryFiler::readInt8(Adesk::Int8* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeInt8(Adesk::Int8 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readUInt8(Adesk::UInt8* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeUInt8(Adesk::UInt8 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readInt16(Adesk::Int16* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeInt16(Adesk::Int16 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readUInt16(Adesk::UInt16* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeUInt16(Adesk::UInt16 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readInt32(Adesk::Int32* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeInt32(Adesk::Int32 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readUInt32(Adesk::UInt32* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeUInt32(Adesk::UInt32 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readInt64(Adesk::Int64* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeInt64(Adesk::Int64 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readUInt64(Adesk::UInt64* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeUInt64(Adesk::UInt64 value) { return writeScalar(value); }
Acad::ErrorStatus BinaryFiler::readDouble(double* value) { return readScalar(value); }
Acad::ErrorStatus BinaryFiler::writeDouble(double value) { return writeScalar(value); }

Acad::ErrorStatus BinaryFiler::readString(ACHAR** value)
{
    Adesk::UInt32 length = 0;
    readScalar(&length);
    std::string utf8;
    if (length <= remaining()) {
        utf8.resize(length);
        get(utf8.data(), length);
    } else {
        failGet(nullptr, length);
    }
    if (value) {
        std::wstring text = filerStatus() == Acad::eOk ? fromUtf8(utf8) : std::wstring();
        acutNewString(text.c_str(), *value);
    }
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::writeString(const ACHAR* value)
{
    std::string utf8 = toUtf8(value ? value : L"");
    writeScalar(static_cast<Adesk::UInt32>(utf8.size()));
    put(utf8.data(), utf8.size());
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::readBytes(void* buffer, Adesk::UIntPtr length)
{
    get(buffer, length);
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::writeBytes(const void* buffer, Adesk::UIntPtr length)
{
    put(buffer, length);
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::readAcDbHandle(AcDbHandle* value)
{
    Adesk::UInt64 raw = 0;
    readScalar(&raw);
    if (value)
        *value = AcDbHandle(raw);
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::writeAcDbHandle(const AcDbHandle& value) { return writeScalar(value.value()); }

Acad::ErrorStatus BinaryFiler::readDoubles(double* values, int count)
{
    get(values, sizeof(double) * static_cast<std::size_t>(count));
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::writeDoubles(const double* values, int count)
{
    put(values, sizeof(double) * static_cast<std::size_t>(count));
    return filerStatus();
}

Acad::ErrorStatus BinaryFiler::readPoint2d(AcGePoint2d* value)
{
    double v[2];
    readDoubles(v, 2);
    if (value)
        *value = AcGePoint2d(v[0], v[1]);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writePoint2d(const AcGePoint2d& value)
{
    const double v[2] = {value.x, value.y};
    return writeDoubles(v, 2);
}
Acad::ErrorStatus BinaryFiler::readPoint3d(AcGePoint3d* value)
{
    double v[3];
    readDoubles(v, 3);
    if (value)
        *value = AcGePoint3d(v[0], v[1], v[2]);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writePoint3d(const AcGePoint3d& value)
{
    const double v[3] = {value.x, value.y, value.z};
    return writeDoubles(v, 3);
}
Acad::ErrorStatus BinaryFiler::readVector2d(AcGeVector2d* value)
{
    double v[2];
    readDoubles(v, 2);
    if (value)
        *value = AcGeVector2d(v[0], v[1]);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeVector2d(const AcGeVector2d& value)
{
    const double v[2] = {value.x, value.y};
    return writeDoubles(v, 2);
}
Acad::ErrorStatus BinaryFiler::readVector3d(AcGeVector3d* value)
{
    double v[3];
    readDoubles(v, 3);
    if (value)
        *value = AcGeVector3d(v[0], v[1], v[2]);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeVector3d(const AcGeVector3d& value)
{
    const double v[3] = {value.x, value.y, value.z};
    return writeDoubles(v, 3);
}
Acad::ErrorStatus BinaryFiler::readScale3d(AcGeScale3d* value)
{
    double v[3];
    readDoubles(v, 3);
    if (value)
        *value = AcGeScale3d(v[0], v[1], v[2]);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeScale3d(const AcGeScale3d& value)
{
    const double v[3] = {value.sx, value.sy, value.sz};
    return writeDoubles(v, 3);
}

Acad::ErrorStatus BinaryFiler::readHardOwnershipId(AcDbHardOwnershipId* value)
{
    AcDbObjectId id = readId(ReferenceKind::kHardOwnership);
    if (value)
        *value = id;
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeHardOwnershipId(const AcDbHardOwnershipId& value)
{
    writeId(value, ReferenceKind::kHardOwnership);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::readSoftOwnershipId(AcDbSoftOwnershipId* value)
{
    AcDbObjectId id = readId(ReferenceKind::kSoftOwnership);
    if (value)
        *value = id;
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& value)
{
    writeId(value, ReferenceKind::kSoftOwnership);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::readHardPointerId(AcDbHardPointerId* value)
{
    AcDbObjectId id = readId(ReferenceKind::kHardPointer);
    if (value)
        *value = id;
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeHardPointerId(const AcDbHardPointerId& value)
{
    writeId(value, ReferenceKind::kHardPointer);
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::readSoftPointerId(AcDbSoftPointerId* value)
{
    AcDbObjectId id = readId(ReferenceKind::kSoftPointer);
    if (value)
        *value = id;
    return filerStatus();
}
Acad::ErrorStatus BinaryFiler::writeSoftPointerId(const AcDbSoftPointerId& value)
{
    writeId(value, ReferenceKind::kSoftPointer);
    return filerStatus();
}

std::size_t reservableCount(AcDbDwgFiler* filer, Adesk::UInt32 count, std::size_t itemSize)
{
    const auto* binary = dynamic_cast<const BinaryFiler*>(filer);
    return binary != nullptr ? std::min<std::size_t>(count, binary->remaining() / itemSize) : 0;
}
