#include "DrawingLoadPass.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"

#include <map>
#include <utility>
#include <vector>

namespace {

struct LeftWork {
    AcDbObjectId readerId;
    std::function<void(AcDbObjectId)> work;
};

// Listens to every drawing that has work left, so that the work of a drawing that goes away
// without being loaded goes with it.
class LeftWorkList : public AcDbDatabaseReactor {
public:
    ~LeftWorkList() override
    {
        for (auto& [database, works] : works_)
            database->removeReactor(this);
    }

    void add(AcDbDatabase* database, LeftWork work)
    {
        auto [entry, added] = works_.try_emplace(database);
        // A drawing is kept here only while this is on its list, which says when it goes.
        if (added) {
            try {
                database->addReactor(this);
            } catch (...) {
                works_.erase(entry);
                throw;
            }
        }
        entry->second.push_back(std::move(work));
    }

    std::vector<LeftWork> take(AcDbDatabase* database)
    {
        const auto entry = works_.find(database);
        if (entry == works_.end())
            return {};
        std::vector<LeftWork> taken = std::move(entry->second);
        works_.erase(entry);
        database->removeReactor(this);
        return taken;
    }

    void goodbye(const AcDbDatabase* database) override { works_.erase(const_cast<AcDbDatabase*>(database)); }

private:
    std::map<AcDbDatabase*, std::vector<LeftWork>> works_;
};

LeftWorkList& leftWork()
{
    static LeftWorkList list;
    return list;
}

} // namespace

bool deferToDrawingLoad(const AcDbObject* reader, std::function<void(AcDbObjectId)> work)
{
    AcDbDatabase* database = reader->database();
    if (database == nullptr || !database->isReadingDrawing())
        return false;
    leftWork().add(database, {reader->objectId(), std::move(work)});
    return true;
}

void runDrawingLoadWork(AcDbDatabase* database)
{
    if (database == nullptr)
        return;
    for (LeftWork& left : leftWork().take(database))
        left.work(left.readerId);
}
