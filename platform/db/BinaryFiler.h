#pragma once
#include "db/AcDbDwgFiler.h"

#include <cstddef>
#include <cstring>
#include <vector>

// How an id is referenced, as the typed id calls say.
enum class ReferenceKind : Adesk::UInt8 { kSoftPointer, kHardPointer, kSoftOwnership, kHardOwnership };

// A filer over bytes: little-endian integers and IEEE doubles, strings as a UInt32 byte count
// and UTF-8. It writes into its own buffer and reads either that buffer or bytes it is given.
// The subclasses decide how an id is written: as a handle (the drawing file) or as the address
// of its handle-table entry (undo, copy and clone in memory).
class BinaryFiler : public AcDbDwgFiler {
public:
    BinaryFiler(AcDb::FilerType type, AcDbDatabase* database);

    AcDb::FilerType filerType() const override { return type_; }

    // What was written; the filer is empty afterwards.
    std::vector<Adesk::UInt8> takeBytes();
    // Writing: where the next byte goes; bytes replaced in place (a length written before what it
    // counts).
    std::size_t writePosition() const { return buffer_.size(); }
    // What was written since the last discard, for handing it on in pieces.
    const Adesk::UInt8* writtenData() const { return buffer_.data(); }
    void discardWritten() { buffer_.clear(); }
    // Room for what is written next, taken now so that writing it takes no memory.
    void reserve(std::size_t bytes) { buffer_.reserve(bytes); }
    void overwrite(std::size_t at, const void* data, std::size_t size);
    // Reads the filer's own buffer from its start.
    void rewind();
    // Reads the given bytes, which must outlive the reading.
    void startReading(const Adesk::UInt8* data, std::size_t size);
    std::size_t readPosition() const { return readPos_; }
    std::size_t remaining() const { return readSize_ - readPos_; }
    // A read would pass the end (or already did): the status says so.
    bool ranPastEnd() const { return pastEnd_; }
    // Whether the size in bytes is left to read; when it is not, the filer has run past its end.
    bool holds(std::size_t size) { return size <= remaining() || failGet(nullptr, size); }

    Adesk::Int64 tell() const override;
    Acad::ErrorStatus seek(Adesk::Int64 offset, int method) override;

    Acad::ErrorStatus readBool(Adesk::Boolean* value) override;
    Acad::ErrorStatus writeBool(Adesk::Boolean value) override;
    Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
    Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
    Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus readString(ACHAR** value) override;
    Acad::ErrorStatus writeString(const ACHAR* value) override;
    using AcDbDwgFiler::readString;
    using AcDbDwgFiler::writeString;
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) override;
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* value) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& value) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* value) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& value) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* value) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& value) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* value) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& value) override;

protected:
    virtual void writeId(const AcDbObjectId& id, ReferenceKind kind) = 0;
    virtual AcDbObjectId readId(ReferenceKind kind) = 0;

    void put(const void* data, std::size_t size);
    // Copies size bytes, or zeros and an end-of-file status when fewer are left. Inline, so that
    // a field of fixed size is read as one move: a drawing's open reads millions of them.
    bool get(void* data, std::size_t size)
    {
        if (filerStatus() != Acad::eOk || size > readSize_ - readPos_) [[unlikely]]
            return failGet(data, size);
        if (size > 0)
            std::memcpy(data, readData_ + readPos_, size);
        readPos_ += size;
        return true;
    }

private:
    bool failGet(void* data, std::size_t size);
    template <class T> Acad::ErrorStatus readScalar(T* value);
    template <class T> Acad::ErrorStatus writeScalar(T value);
    Acad::ErrorStatus readDoubles(double* values, int count);
    Acad::ErrorStatus writeDoubles(const double* values, int count);

    AcDb::FilerType type_;
    std::vector<Adesk::UInt8> buffer_;
    const Adesk::UInt8* readData_ = nullptr;
    std::size_t readSize_ = 0;
    std::size_t readPos_ = 0;
    bool pastEnd_ = false;
};

// How many items of a filed count (each at least itemSize bytes) a reader may make room for at
// once: no more than the bytes left can hold, so that a damaged count reserves nothing absurd.
// None for a filer that is not a BinaryFiler.
std::size_t reservableCount(AcDbDwgFiler* filer, Adesk::UInt32 count, std::size_t itemSize);
