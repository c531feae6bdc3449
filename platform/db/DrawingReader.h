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
    // Told that the read is done with the bytes before the offset, that their memory may be given
    // back.
    using DoneWith = std::function<void(std::size_t offset)>;

    // The bytes must outlive the reader, and the database needs none of them after it: proxies
    // copy what they keep, the database's ProxyGraphicsCache every other entity's proxy graphics.
    DrawingReader(AcDbDatabase* database, const Adesk::UInt8* bytes, std::size_t size, DoneWith doneWith = {});
    DrawingReader(const DrawingReader&) = delete;
    DrawingReader& operator=(const DrawingReader&) = delete;

    // Whether a file of the size whose first bytes these are (all of them when it is short) may be
    // a drawing: its magic, its version and its header section as far as the bytes reach. eOk, or a
    // status with the problem, so that a file that is no drawing is refused before it is read whole.
    static Acad::ErrorStatus checkOpening(const Adesk::UInt8* bytes, std::size_t available, std::size_t fileSize,
                                          std::wstring& problem);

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
    // The records up to the offset are read: doneWith hears of it in whole steps.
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
    // The proxy graphics of all records together.
    std::size_t graphicsSize_ = 0;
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
