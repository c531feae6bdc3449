#pragma once
#include "db/BinaryFiler.h"

#include <functional>
#include <utility>
#include <vector>

// The in-memory filer of undo, copy and the clones: an id is written as the address of its
// handle-table entry, so ids of any database pass through unchanged. It can note the ids it
// writes (the clones find owned and hard-referenced objects so) and map the ids it reads (the
// id translation after a clone).
class MemoryFiler : public BinaryFiler {
public:
    using Reference = std::pair<AcDbObjectId, ReferenceKind>;
    using Translation = std::function<AcDbObjectId(AcDbObjectId, ReferenceKind)>;

    explicit MemoryFiler(AcDb::FilerType type, AcDbDatabase* database = nullptr) : BinaryFiler(type, database) {}

    void collectReferences(bool collect) { collect_ = collect; }
    const std::vector<Reference>& references() const { return references_; }
    void setTranslation(Translation translation) { translation_ = std::move(translation); }

protected:
    void writeId(const AcDbObjectId& id, ReferenceKind kind) override;
    AcDbObjectId readId(ReferenceKind kind) override;

private:
    bool collect_ = false;
    std::vector<Reference> references_;
    Translation translation_;
};
