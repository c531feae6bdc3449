/*
 * Splits xdata chains into groups by application, picks or merges the groups, and builds a new
 * chain from the outcome. groupsOf makes the split without copying items, and copyItems turns the
 * chosen groups back into a chain of duplicates. The input chains are therefore left unchanged and
 * must live until copyItems has run. The returned chain belongs to the caller, who releases it
 * with acutRelRb.
 */
#include "db/XData.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTable.h"
#include "db/resbuf.h"

#include <cwctype>
#include <string>
#include <vector>

namespace {
constexpr short kApplicationGroup = 1001;
constexpr short kFirstXDataGroup = 1000;
constexpr short kLastXDataGroup = 1071;

// The items are borrowed pointers into the chain that was split, while the application is a copy
// that can be respelled without touching that chain.
struct Group {
    std::wstring application;
    std::vector<const resbuf*> items; // the 1001 item first
};

// Compares one character at a time after towupper, so a pair that differs in length never matches.
bool sameNoCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return true;
}

// The chain 1001 A, 1000 x, 1001 B gives two groups: A with two items and B with one. Items ahead
// of the first 1001 belong to no group and are dropped. A null chain gives no groups, and a 1001
// item with a null string gives an empty name.
std::vector<Group> groupsOf(const resbuf* xdata)
{
    std::vector<Group> groups;
    for (const resbuf* rb = xdata; rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == kApplicationGroup)
            groups.push_back(Group{rb->resval.rstring ? rb->resval.rstring : L"", {}});
        if (!groups.empty())
            groups.back().items.push_back(rb);
    }
    return groups;
}

// The 1001 item of each group names its application as the group does.
resbuf* copyItems(const std::vector<Group>& groups)
{
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const Group& group : groups)
        for (const resbuf* item : group.items) {
            // A shallow copy cut off from its chain, so that acutDuplicateChain copies just this
            // one item. The name set below is only lent to it: the duplicate gets its own string,
            // and the group's text is never written through the const_cast.
            resbuf single = *item;
            single.rbnext = nullptr;
            if (item->restype == kApplicationGroup)
                single.resval.rstring = const_cast<ACHAR*>(group.application.c_str());
            resbuf* copy = acutDuplicateChain(&single);
            (head == nullptr ? head : tail->rbnext) = copy;
            tail = copy;
        }
    return head;
}

// The application as the regapp table spells it; false when the table does not hold it. Outside
// a database any name goes.
bool registeredName(AcDbDatabase* database, std::wstring& application)
{
    if (database == nullptr || database->regAppTableId().isNull())
        return true;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, database->regAppTableId(), AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbSymbolTableRecord* record = nullptr;
    bool registered = table->getAt(application.c_str(), record, AcDb::kForRead) == Acad::eOk;
    if (registered) {
        const ACHAR* name = nullptr;
        record->getName(name);
        // Copied while the record is still open, because the name is read through a pointer that
        // the record handed out.
        if (name != nullptr)
            application = name;
        record->close();
    }
    table->close();
    return registered;
}
} // namespace

resbuf* xdataOfApplication(const resbuf* xdata, const ACHAR* regappName)
{
    std::vector<Group> groups = groupsOf(xdata);
    // A null name skips the filter and keeps the groups of all applications. When no group
    // matches, copyItems gets an empty list and returns nullptr.
    if (regappName != nullptr) {
        std::vector<Group> wanted;
        for (const Group& group : groups)
            if (sameNoCase(group.application, regappName))
                wanted.push_back(group);
        groups = wanted;
    }
    return copyItems(groups);
}

Acad::ErrorStatus mergeXData(const resbuf* xdata, const resbuf* input, AcDbDatabase* database, resbuf*& merged)
{
    merged = nullptr;
    if (input == nullptr || input->restype != kApplicationGroup)
        return Acad::eInvalidInput;
    // The whole input is checked before a group is applied, and merged stays null on each error
    // return.
    for (const resbuf* rb = input; rb != nullptr; rb = rb->rbnext)
        if (rb->restype < kFirstXDataGroup || rb->restype > kLastXDataGroup ||
            resbufValueKind(rb->restype) == ResbufValueKind::kInvalid)
            return Acad::eInvalidInput;
    std::vector<Group> result = groupsOf(xdata);
    // Taken by value, because registeredName may replace the name with the table's spelling, which
    // copyItems then writes into the 1001 item. Groups apply in input order, so the later of two
    // for one application wins.
    for (Group group : groupsOf(input)) {
        if (group.application.empty() || !registeredName(database, group.application))
            return Acad::eInvalidInput;
        auto existing = result.begin();
        while (existing != result.end() && !sameNoCase(existing->application, group.application))
            ++existing;
        // With A and B present, an input of 1001 B alone followed by 1001 C and a 1000 item leaves
        // A and C. Removing an application that is not there changes nothing.
        bool removes = group.items.size() == 1;
        if (existing == result.end()) {
            if (!removes)
                result.push_back(group);
        } else if (removes) {
            result.erase(existing);
        } else {
            *existing = group;
        }
    }
    // When the input removes the last group, merged is null and the status is still eOk.
    merged = copyItems(result);
    return Acad::eOk;
}
