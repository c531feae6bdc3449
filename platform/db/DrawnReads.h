#pragma once
// What the graphics a drawing keeps of an entity (db/ProxyGraphics.h) were drawn from besides the
// entity itself: the objects its drawing opened and the values of a module it asked for (the
// drawing's settings, which a module keeps in memory), noted while the graphics are captured. When
// one of them changes, the kept graphics no longer show what the entity draws: the next save
// captures them again, so that a drawing never files an old picture of a label whose bar changed.
// What an entity follows itself (a list that compares the rows it shows once a command is over) is
// not noted while a ReadsFollowedByTheEntity lives.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Per drawing: what the graphics kept of each entity captured in this session read, each object
// with the count of writes it stood at (AcDbStub::writes) and each value with the count of its
// changes then: the graphics show what the entity draws while every count stands. A write costs the
// object's count, nothing more; a save asks each entity, which costs what it read.
class DrawnReadsIndex {
public:
    // Whether the entity's graphics were captured, or confirmed, in this session.
    bool knows(AcDbStub* entity) const { return readsOf_.contains(entity); }
    // Captured in this session, and nothing the entity read changed since.
    bool unchangedSince(AcDbStub* entity) const;
    // The entity's reads, in place of those it had. A value given otherwise than the drawing's
    // other entities were (a module changed it without saying so) counts as changed. A shortage
    // leaves the entity unknown.
    void keep(AcDbStub* entity, const DrawnReads& reads);
    // Takes no memory.
    void forget(AcDbStub* entity) { readsOf_.erase(entity); }
    bool anyValues() const { return !values_.empty(); }
    void valueChanged(std::wstring_view name);
    void recheckValues(const std::function<std::wstring(const std::wstring& name)>& valueNow);

private:
    struct ObjectRead {
        AcDbStub* object;
        std::uint64_t writes;
    };
    struct ValueRead {
        std::size_t value;
        std::uint64_t changes;
    };
    struct Reads {
        std::vector<ObjectRead> objects;
        std::vector<ValueRead> values;
    };
    struct Value {
        std::wstring value;
        std::uint64_t changes = 0;
    };
    // Where the value of the name is kept in values_; made when first asked.
    std::size_t valueAt(const std::wstring& name);

    std::unordered_map<AcDbStub*, Reads> readsOf_;
    std::unordered_map<std::wstring, std::size_t> valueIndex_;
    std::vector<Value> values_;
};
