#pragma once
#include <vector>

class AcApDocument;

// The documents that were open when the iterator was made, in the order they were opened.
class AcApDocumentIterator {
public:
    explicit AcApDocumentIterator(std::vector<AcApDocument*> documents) : documents_(std::move(documents)) {}

    bool done() const { return index_ >= documents_.size(); }
    void step() { ++index_; }
    AcApDocument* document() const { return done() ? nullptr : documents_[index_]; }

private:
    std::vector<AcApDocument*> documents_;
    size_t index_ = 0;
};
