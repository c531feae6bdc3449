#include "db/DatabaseCore.h"

#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbObject.h"
#include "db/AcDbObjectState.h"
#include "db/AcDbStub.h"
#include "db/DrawingReader.h"

#include <algorithm>

DatabaseCore::DatabaseCore(AcDbDatabase* database) : database_(database) {}

DatabaseCore::~DatabaseCore()
{
    // Everyone hears goodbye while all objects still exist; then the objects go.
    for (AcDbStub& stub : stubs_)
        if (stub.object != nullptr) {
            AcDbObjectState::forceClosed(stub.object);
            AcDbObjectState::notifyGoodbye(stub.object);
        }
    for (AcDbStub& stub : stubs_) {
        AcDbObject* object = stub.object;
        stub.object = nullptr;
        stub.pendingRecord = -1;
        delete object;
    }
}

AcDbStub* DatabaseCore::newStub()
{
    while (byHandle_.count(handseed_.value()) != 0)
        ++handseed_;
    AcDbStub* stub = &stubs_.emplace_back(database_, handseed_);
    byHandle_.emplace(handseed_.value(), stub);
    ++handseed_;
    return stub;
}

AcDbStub* DatabaseCore::stubOf(AcDbHandle handle, bool create)
{
    if (handle.isNull())
        return nullptr;
    auto found = byHandle_.find(handle.value());
    if (found != byHandle_.end())
        return found->second;
    if (!create)
        return nullptr;
    AcDbStub* stub = &stubs_.emplace_back(database_, handle);
    byHandle_.emplace(handle.value(), stub);
    raiseHandseed(AcDbHandle(handle.value() + 1));
    return stub;
}

DatabaseCore::TablesState DatabaseCore::tablesState() const
{
    return {stubs_.size(), handseed_, header_, roots_};
}

void DatabaseCore::restoreTables(const TablesState& state)
{
    while (stubs_.size() > state.stubCount) {
        byHandle_.erase(stubs_.back().handle.value());
        stubs_.pop_back();
    }
    handseed_ = state.handseed;
    header_ = state.header;
    roots_ = state.roots;
}

void DatabaseCore::raiseHandseed(AcDbHandle atLeast)
{
    if (handseed_ < atLeast)
        handseed_ = atLeast;
}

std::vector<AcDbStub*> DatabaseCore::filledStubsInHandleOrder() const
{
    std::vector<AcDbStub*> filled;
    filled.reserve(stubs_.size());
    for (const AcDbStub& stub : stubs_)
        if (stub.isFilled())
            filled.push_back(const_cast<AcDbStub*>(&stub));
    std::sort(filled.begin(), filled.end(), [](const AcDbStub* a, const AcDbStub* b) { return a->handle < b->handle; });
    return filled;
}

AcDbObject* DatabaseCore::resident(AcDbStub* stub)
{
    if (stub->object == nullptr && stub->isPending() && reader_ != nullptr)
        reader_->load(stub);
    return stub->object;
}

void DatabaseCore::closeLeftOpen()
{
    for (AcDbStub& stub : stubs_)
        if (stub.object != nullptr && stub.object->isReadEnabled())
            AcDbObjectState::forceClosed(stub.object);
}

void DatabaseCore::releaseErased(AcDbStub* stub)
{
    AcDbObject* object = stub->object;
    if (object == nullptr || !object->isErased() || object->isReadEnabled())
        return;
    AcDbObjectState::notifyGoodbye(object);
    objectChanged(stub);
    stub->released = true;
    delete object;
}

void DatabaseCore::setHeaderVariable(HeaderVariables::Variable variable, const HeaderVariables::Value& value)
{
    const ACHAR* name = HeaderVariables::name(variable);
    forEachReactor([&](AcDbDatabaseReactor* reactor) { reactor->headerSysVarWillChange(database_, name); });
    undo_.noteHeaderChange(*this, variable);
    header_.set(variable, value);
    forEachReactor([&](AcDbDatabaseReactor* reactor) { reactor->headerSysVarChanged(database_, name, true); });
}

void DatabaseCore::addReactor(AcDbDatabaseReactor* reactor)
{
    if (reactor != nullptr && !isAttached(reactor))
        reactors_.push_back(reactor);
}

void DatabaseCore::removeReactor(AcDbDatabaseReactor* reactor)
{
    reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

void DatabaseCore::sayGoodbye()
{
    while (!reactors_.empty()) {
        AcDbDatabaseReactor* reactor = reactors_.front();
        reactors_.erase(reactors_.begin());
        reactor->goodbye(database_);
    }
}

bool DatabaseCore::isAttached(AcDbDatabaseReactor* reactor) const
{
    return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}
