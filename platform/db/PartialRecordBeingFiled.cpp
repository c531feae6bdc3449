#include "db/PartialRecordBeingFiled.h"

#include "db/AcDbStub.h"
#include "db/MemoryFiler.h"
#include "db/RoomToGrow.h"

#include <new>

namespace {

// What a partial record takes, written without growing its filer: an address, a change code, an
// id or two, an index and a short key.
constexpr size_t kRoomOfAPartialRecord = 256;

} // namespace

// Notes the object a container names in its record; noting takes no memory, as filing into the
// room made for the record takes none.
class PartialRecordBeingFiled::Filer : public MemoryFiler {
public:
    explicit Filer(AcDbDatabase* database) : MemoryFiler(AcDb::kUndoFiler, database) {}

    // Starts a record: nothing named yet.
    void startRecord()
    {
        named_ = nullptr;
        namedSeveral_ = false;
    }
    AcDbStub* entry() const { return namedSeveral_ ? nullptr : named_; }

protected:
    void writeId(const AcDbObjectId& id, ReferenceKind kind) override
    {
        MemoryFiler::writeId(id, kind);
        if (id.isNull())
            return;
        namedSeveral_ = namedSeveral_ || (named_ != nullptr && named_ != id.stub());
        named_ = id.stub();
    }

private:
    AcDbStub* named_ = nullptr;
    bool namedSeveral_ = false;
};

PartialRecordBeingFiled::PartialRecordBeingFiled() = default;
PartialRecordBeingFiled::~PartialRecordBeingFiled() = default;

AcDbDwgFiler* PartialRecordBeingFiled::start(std::vector<UndoHistory::Record>& records, AcDbStub* stub)
{
    finish();
    makeRoom(records, 1);
    // One filer serves every record: what is written when no record is on its way is dropped at
    // the next one, never written into freed memory.
    if (filer_ == nullptr)
        filer_ = std::make_unique<Filer>(stub->database);
    filer_->takeBytes();
    filer_->startRecord();
    filer_->reserve(kRoomOfAPartialRecord);
    filer_->resetFilerStatus();
    records_ = &records;
    stub_ = stub;
    return filer_.get();
}

bool PartialRecordBeingFiled::finish()
{
    if (stub_ == nullptr)
        return false;
    UndoHistory::Record record;
    record.kind = UndoHistory::Record::Kind::kPartial;
    record.stub = stub_;
    record.entry = filer_->entry();
    record.bytes = filer_->takeBytes();
    stub_ = nullptr;
    if (record.bytes.empty())
        return false;
    records_->push_back(std::move(record));
    // Kept, it gives back the room it did not fill, when there is memory to move it.
    try {
        records_->back().bytes.shrink_to_fit();
    } catch (const std::bad_alloc&) {
        // The record keeps the room it was filed into.
    }
    return true;
}
