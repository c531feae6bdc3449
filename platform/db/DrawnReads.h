#pragma once
// What the graphics a drawing keeps of an entity (db/ProxyGraphics.h) were drawn from besides the
// entity itself: the objects its drawing opened and the values of a module it asked for (the
// drawing's settings, which a module keeps in memory), noted while the graphics are captured. When
// one of them changes, the kept graphics no longer show what the entity draws: they are let go, and
// captured again when next needed (a save), so that a drawing never files an old picture of a label
// whose bar changed. What an entity follows itself (a list that compares the rows it shows once a
// command is over) is not noted while a ReadsFollowedByTheEntity lives.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class AcDbDatabase;
class AcDbStub;

// What one capture read.
struct DrawnReads {
    std::vector<AcDbStub*> objects;
    // Each value's name and the value asked for.
    std::vector<std::pair<std::wstring, std::wstring>> values;
};

// While one lives, what the thread's drawing opens of the entity's drawing (but the entity) and
// the values it asks for are noted into reads. Nested, the innermost notes.
class DrawnReadsNoted {
public:
    DrawnReadsNoted(AcDbStub* entity, DrawnReads& reads);
    ~DrawnReadsNoted();
    DrawnReadsNoted(const DrawnReadsNoted&) = delete;
    DrawnReadsNoted& operator=(const DrawnReadsNoted&) = delete;

private:
    friend void noteDrawnRead(AcDbStub* object);
    friend void noteDrawnValue(std::wstring_view name, std::wstring_view value);
    friend class ReadsFollowedByTheEntity;

    AcDbStub* entity_;
    DrawnReads& reads_;
    int followedByTheEntity_ = 0;
    DrawnReadsNoted* before_;
};

// What the entity being drawn reads while one lives is its own to follow.
class ReadsFollowedByTheEntity {
public:
    ReadsFollowedByTheEntity();
    ~ReadsFollowedByTheEntity();
    ReadsFollowedByTheEntity(const ReadsFollowedByTheEntity&) = delete;
    ReadsFollowedByTheEntity& operator=(const ReadsFollowedByTheEntity&) = delete;

private:
    DrawnReadsNoted* noted_;
};

// An object opened (or asked for and not opened: it may come back) while graphics are captured.
void noteDrawnRead(AcDbStub* object);
// A module's value for the drawing, as the drawing of an entity asks for it.
void noteDrawnValue(std::wstring_view name, std::wstring_view value);
// The module's value changed: the graphics the drawing keeps of the entities that asked for it are
// let go.
void drawnValueChanged(AcDbDatabase* database, std::wstring_view name);
// Whether the graphics kept of any entity asked for one of the module's values for the drawing.
bool anyDrawnValues(AcDbDatabase* database);
// The module's values may all have changed (read again): the graphics kept of each entity that
// asked for one that valueNow now gives otherwise are let go.
void recheckDrawnValues(AcDbDatabase* database, const std::function<std::wstring(const std::wstring& name)>& valueNow);

// Per drawing: the reads of each entity whose graphics were captured in this session, and for each
// object and value read, the entities that read it.
class DrawnReadsIndex {
public:
    // Whether the entity's graphics were captured in this session (its reads are known).
    bool knows(AcDbStub* entity) const { return readsOf_.contains(entity); }
    bool anyValues() const { return !readersOfValue_.empty(); }
    using Readers = std::unordered_set<AcDbStub*>;
    // The entity's reads, in place of those it had. A shortage leaves the entity unknown.
    void keep(AcDbStub* entity, DrawnReads reads);
    // Takes no memory.
    void forget(AcDbStub* entity);
    // The entities that read the object, each forgotten here; takes no memory, so that a write
    // that runs short has its readers told all the same.
    Readers takeReadersOf(AcDbStub* object);
    Readers takeReadersOfValue(std::wstring_view name);
    // Those that asked for the value and were given another (a module changed it without saying
    // so): what they drew is no longer what they draw.
    Readers takeReadersOfOtherValue(std::wstring_view name, std::wstring_view value);
    // Those that asked for a value that valueNow gives otherwise now.
    Readers takeReadersOfChangedValues(const std::function<std::wstring(const std::wstring& name)>& valueNow);

private:
    struct ValueReaders {
        std::wstring value;
        Readers readers;
    };
    // Forgets each of the readers; takes no memory.
    Readers forgetAll(Readers readers);

    std::unordered_map<AcDbStub*, DrawnReads> readsOf_;
    std::unordered_map<AcDbStub*, Readers> readersOf_;
    std::unordered_map<std::wstring, ValueReaders> readersOfValue_;
};
