#pragma once
#include "db/DrawingFileFormat.h"
#include "rx/Acad.h"

#include <functional>
#include <string>
#include <vector>

class AcDbDatabase;
class AcDbObject;
class AcDbStub;
class AcRxClass;
class DrawingFileFiler;

// Reads a drawing file into an empty database. The whole file is checked first (magic, version,
// checksum, counts, lengths, class indexes, handles); then every record is read in the order of the
// file.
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
        AcDbStub* stub = nullptr;
        Adesk::UInt64 owner = 0;
        std::size_t dataOffset = 0;
        std::size_t dataLength = 0;
        std::size_t graphicsOffset = 0;
        std::size_t graphicsLength = 0;
    };

    Acad::ErrorStatus parse();
    Acad::ErrorStatus parseTables(DrawingFileFiler& filer);
    // The bytes up to the offset are read in this pass over the file (the tables, then the
    // records): whole steps of them are handed to doneWith.
    void readUpTo(std::size_t offset);
    // The checksum is taken of the bytes a step past the offset; the bytes before it are read.
    void checkAhead(std::size_t offset);
    bool checksumMatches();
    Acad::ErrorStatus fail(Acad::ErrorStatus status, std::wstring problem);
    std::wstring describe(const Record& record) const;
    AcDbObject* instantiate(Adesk::UInt32 classIndex) const;
    AcDbObject* makeProxy(const DrawingClass& row, bool isEntity) const;
    // eMakeMeProxy for a reader that asks for it, or that throws (thrown then says what it threw).
    Acad::ErrorStatus readFields(AcDbObject* object, const Record& record, std::wstring& thrown);

    AcDbDatabase* database_;
    const Adesk::UInt8* bytes_;
    std::size_t size_;
    DoneWith doneWith_;
    std::size_t bodySize_ = 0;
    std::size_t doneUpTo_ = 0;
    DrawingChecksum checksum_;
    std::size_t checkedUpTo_ = 0;
    std::vector<DrawingClass> classes_;
    // The registered class of each row, or null: the record becomes a proxy.
    std::vector<AcRxClass*> runtimeClasses_;
    std::vector<Record> records_;
    std::wstring problem_;
    std::vector<std::wstring> notes_;
    Acad::ErrorStatus status_ = Acad::eOk;
};
