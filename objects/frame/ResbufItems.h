#pragma once
// The items of a result-buffer chain by position, as the system's records are defined: extended
// data counts its application item as item 0, an extended record counts its first item as item 1
// (the caller says which by the position it asks for). The chain is owned and released here.
#include "db/AcDbObjectId.h"
#include "db/resbuf.h"
#include "mfc/CString.h"

#include <vector>

class ResbufItems {
public:
    // Takes the chain over (nullptr for none); first is the number of its first item.
    explicit ResbufItems(resbuf* chain = nullptr, int first = 0);
    ~ResbufItems();
    ResbufItems(const ResbufItems&) = delete;
    ResbufItems(ResbufItems&& other) noexcept;
    ResbufItems& operator=(const ResbufItems&) = delete;

    int size() const { return static_cast<int>(items_.size()); }
    // The number one past the last item (the first item's number when there is none).
    int end() const { return first_ + size(); }
    bool has(int item, int group) const;
    // The value of an item of the given group; the fallback for a missing item or another group.
    int intAt(int item, int group, int fallback) const;
    double realAt(int item, int group, double fallback) const;
    CString textAt(int item, int group, const CString& fallback = CString()) const;
    AcDbObjectId idAt(int item, int group) const;

    // Changes an item that exists (a text is copied); false when there is no such item.
    bool setInt(int item, int value);
    bool setText(int item, const CString& text);

    const resbuf* chain() const { return head_; }

private:
    resbuf* at(int item) const;

    resbuf* head_;
    int first_;
    std::vector<resbuf*> items_;
};
