#include "db/CloneRound.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObject.h"
#include "db/ObjectAssertions.h"
#include "db/ObjectCloner.h"
#include "rx/AcRxEventReactor.h"
#include "rx/SwallowedShortage.h"

#include <unordered_map>

namespace {

// How many rounds run on each map, the outermost counting: a map lives as long as its operation.
std::unordered_map<const AcDbIdMapping*, int>& roundDepths()
{
    static std::unordered_map<const AcDbIdMapping*, int> depths;
    return depths;
}

// What a stopped or failed round made is taken out again, on a locked layer too.
void eraseClones(const AcDbIdMapping& idMap)
{
    for (const AcDbObjectId& id : idMap.appended()) {
        AcDbObject* made = nullptr;
        if (acdbOpenAcDbObject(made, id, AcDb::kForWrite, false, true) == Acad::eOk) {
            made->erase();
            made->close();
        }
    }
}

} // namespace

// Notes in the map what comes into the destination while the round runs.
class CloneRound::AppendedObjects : public AcDbDatabaseReactor {
public:
    AppendedObjects(AcDbDatabase* destination, AcDbIdMapping& idMap) : destination_(destination), idMap_(idMap)
    {
        destination_->addReactor(this);
    }
    ~AppendedObjects() override { destination_->removeReactor(this); }
    AppendedObjects(const AppendedObjects&) = delete;
    AppendedObjects& operator=(const AppendedObjects&) = delete;

    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override
    {
        idMap_.noteAppended(object->objectId());
    }

private:
    AcDbDatabase* destination_;
    AcDbIdMapping& idMap_;
};

// A copy into another drawing leaves the drawing it is made from as it was: a change there while
// the round runs (a clone's record written through an id not yet translated) is a module's bug.
class CloneRound::UnchangedSource : public AcDbDatabaseReactor {
public:
    explicit UnchangedSource(AcDbDatabase* source) : source_(source) { source_->addReactor(this); }
    ~UnchangedSource() override { source_->removeReactor(this); }
    UnchangedSource(const UnchangedSource&) = delete;
    UnchangedSource& operator=(const UnchangedSource&) = delete;

    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override { report(object); }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override { report(object); }
    void objectErased(const AcDbDatabase*, const AcDbObject* object, Adesk::Boolean) override { report(object); }

private:
    static void report(const AcDbObject* object)
    {
        reportObjectAssertion("change of the drawing a copy is made from", object);
    }

    AcDbDatabase* source_;
};

CloneRound::CloneRound(AcDbDatabase* destination, AcDbIdMapping& idMap) : idMap_(idMap)
{
    outermost_ = roundDepths()[&idMap_]++ == 0;
    if (!outermost_)
        return;
    // A round that could not begin gets no destructor: it is left here, or a later map at the same
    // address would join a round long gone, and reactors that heard it begin would not hear it end.
    try {
        if (destination != nullptr)
            appended_ = std::make_unique<AppendedObjects>(destination, idMap_);
        AcDbDatabase* source = nullptr;
        idMap_.origDb(source);
        if (source != nullptr && source != destination)
            unchangedSource_ = std::make_unique<UnchangedSource>(source);
        acrxEvent->notify([&](AcRxEventReactor& reactor) { reactor.beginDeepClone(destination, idMap_); });
    } catch (...) {
        leave();
        throw;
    }
}

CloneRound::~CloneRound()
{
    leave();
}

// A round is often left by a shortage; its map is counted already, so forgetting it takes none.
void CloneRound::leave() noexcept
{
    if (--roundDepths()[&idMap_] == 0)
        roundDepths().erase(&idMap_);
    if (outermost_ && !finished_)
        noteShortageOf(
            [this] { acrxEvent->notify([&](AcRxEventReactor& reactor) { reactor.abortDeepClone(idMap_); }); });
}

Acad::ErrorStatus CloneRound::finish(Acad::ErrorStatus status, bool deferXlation,
                                     const std::function<void()>& beforeXlation)
{
    if (!outermost_)
        return status;
    // Finished once every reactor was told its end: a round left by a shortage before that is told
    // it aborted, also a reactor that heard its end or abort already.
    if (status == Acad::eOk) {
        if (beforeXlation)
            beforeXlation();
        acrxEvent->notify([&](AcRxEventReactor& reactor) { reactor.beginDeepCloneXlation(idMap_, &status); });
    }
    if (status != Acad::eOk) {
        eraseClones(idMap_);
        acrxEvent->notify([&](AcRxEventReactor& reactor) { reactor.abortDeepClone(idMap_); });
        finished_ = true;
        return status;
    }
    if (!deferXlation)
        ObjectCloner::translateIds(idMap_);
    acrxEvent->notify([&](AcRxEventReactor& reactor) { reactor.endDeepClone(idMap_); });
    finished_ = true;
    return status;
}
