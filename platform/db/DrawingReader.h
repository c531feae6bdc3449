#pragma once
#include "db/DrawingFileFormat.h"
#include "rx/Acad.h"

#include <functional>
#include <string>
#include <vector>

class AcDbDatabase;
class AcDbObject;
class AcDbStub;

// Reads a drawing file into an empty database. The whole file is checked first (magic, version,
// checksum, counts, lengths, class indexes, handles); then every record is read in handle order.
// A record that is needed earlier (an object opened from another's dwgInFields) is read then.
class DrawingReader {
public:
    // Told of the bytes [from, to) the read is done with, that a mapped file may let go of them.
    using DoneWith = std::function<void(std::size_t from, std::size_t to)>;

    // The bytes must outlive the reader. Proxies copy what they keep; every other entity's stub
    // names where its proxy graphics lie in the bytes, which whoever keeps them gives the
    // database's ProxyGraphicsCache.
    DrawingReader(AcDbDatabase* database, const Adesk::UInt8* bytes, std::size_t size, DoneWith doneWith = {});
    DrawingReader(const DrawingReader&) = delete;
    DrawingReader& operator=(const DrawingReader&) = delete;

    // eOk, or a status with problem() saying what is wrong. Either way the database is left
    // without the reader and without records waiting for it.
    Acad::ErrorStatus read();
    const std::wstring& problem() const { return problem_; }
    // Records kept as proxies because their class's reader threw, each with what it said.
    const std::vector<std::wstring>& notes() const { return notes_; }

    // Reads the pending record of the stub.
    void load(AcDbStub* stub);

private:
    struct Record {
        Adesk::UInt32 classIndex = 0;
        Adesk::UInt64 handle = 0;
        Adesk::UInt64 owner = 0;
        std::size_t dataOffset = 0;
        std::size_t dataLength = 0;
        std::size_t graphicsOffset = 0;
        std::size_t graphicsLength = 0;
    };

    Acad::ErrorStatus parse();
    bool checksumMatches(std::size_t bodySize);
    // The bytes up to the offset are read in this pass over the file (the checksum, the record
    // table, the records): whole steps of them are handed to doneWith.
    void readUpTo(std::size_t offset);
    Acad::ErrorStatus fail(Acad::ErrorStatus status, std::wstring problem);
    std::wstring describe(const Record& record) const;
    AcDbObject* instantiate(const DrawingClass& row) const;
    AcDbObject* makeProxy(const DrawingClass& row, bool isEntity) const;
    // eMakeMeProxy for a reader that asks for it, or that throws (thrown then says what it threw).
    Acad::ErrorStatus readFields(AcDbObject* object, const Record& record, std::wstring& thrown);

    AcDbDatabase* database_;
    const Adesk::UInt8* bytes_;
    std::size_t size_;
    DoneWith doneWith_;
    std::size_t doneUpTo_ = 0;
    std::vector<DrawingClass> classes_;
    std::vector<Record> records_;
    std::wstring problem_;
    std::vector<std::wstring> notes_;
    Acad::ErrorStatus status_ = Acad::eOk;
};
