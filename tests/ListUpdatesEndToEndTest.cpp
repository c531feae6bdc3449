// The lists show what other objects hold: the bar lists and the bending schedule the positions, the
// mesh list and the mesh markers the sheets, the coordinate list the points. At the end of a
// command each list that the command changed what it shows of draws anew, once; a command that
// changed nothing a list shows (a view, a setting, a dialog cancelled) draws none. What a saved
// drawing keeps of their graphics, which every reader without Kobar's modules shows, is what they
// draw from the drawing as it is saved, also when a change saved before was taken back with U or
// brought forward again with REDO.
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntityReactor.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/DatabaseCore.h"
#include "db/ProxyGraphics.h"
#include "rx/AcRxClass.h"
#include "win/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each entity of the modules' classes in every block of the working drawing, open for read.
void forEachModuleEntity(const std::function<void(AcDbEntity&)>& visit)
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTable> blocks(drawing->blockTableId(), AcDb::kForRead);
    AcDbBlockTableIterator* blockIterator = nullptr;
    blocks->newIterator(blockIterator);
    const std::unique_ptr<AcDbBlockTableIterator> ownedBlocks(blockIterator);
    for (; !blockIterator->done(); blockIterator->step()) {
        AcDbObjectId blockId;
        blockIterator->getRecordId(blockId);
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        AcDbBlockTableRecordIterator* entityIterator = nullptr;
        block->newIterator(entityIterator);
        const std::unique_ptr<AcDbBlockTableRecordIterator> ownedEntities(entityIterator);
        for (; !entityIterator->done(); entityIterator->step()) {
            AcDbObjectId id;
            entityIterator->getEntityId(id);
            AcDbEntityPointer entity(id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk && keepsProxyGraphics(entity.object()))
                visit(*entity.object());
        }
    }
}

std::string className(const AcDbObject& object)
{
    return toUtf8(object.isA()->name());
}

// Counts how often each list it watches draws anew at a command's end. The graphics the drawing
// keeps of a watched list are made to differ from anything it draws, so that every drawing of it
// records its graphics modified, and made to differ again at once.
class ListDraws : public AcDbEntityReactor {
public:
    ListDraws()
    {
        forEachModuleEntity([this](AcDbEntity& entity) {
            if (!kWatched.contains(className(entity)))
                return;
            entity.addReactor(this);
            watched_.push_back(entity.objectId());
        });
    }
    ~ListDraws() override
    {
        for (const AcDbObjectId& id : watched_) {
            AcDbEntityPointer entity(id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk)
                entity->removeReactor(this);
        }
    }
    ListDraws(const ListDraws&) = delete;
    ListDraws& operator=(const ListDraws&) = delete;

    // Forgets what was counted.
    void restart()
    {
        draws_.clear();
        for (const AcDbObjectId& id : watched_)
            spoil(id);
    }
    int of(AcDbObjectId id) const
    {
        const auto found = draws_.find(id);
        return found != draws_.end() ? found->second : 0;
    }
    const std::vector<AcDbObjectId>& watched() const { return watched_; }

    void modifiedGraphics(const AcDbEntity* entity) override
    {
        ++draws_[entity->objectId()];
        spoil(entity->objectId());
    }

private:
    static void spoil(AcDbObjectId id)
    {
        acdbHostApplicationServices()->workingDatabase()->core().proxyGraphics().keep(id.stub(), {0xFF});
    }

    static inline const std::set<std::string> kWatched = {"QZTRStabListe", "QZTRBiegeListe", "QZTRMatteListe",
                                                          "QZTRCoordPointList", "QZTRMatteMark"};
    std::vector<AcDbObjectId> watched_;
    std::map<AcDbObjectId, int> draws_;
};

// The graphics the working drawing keeps of the entities of the modules' classes against what those
// entities draw now: the classes compared, and "handle class" of each entity whose kept graphics
// are not what it draws. An entity that the drawing's coming changed (the modules set some up as
// a drawing opens) keeps none to compare.
struct KeptGraphics {
    std::set<std::string> comparedClasses;
    std::vector<std::string> otherThanDrawn;
};

KeptGraphics compareKeptGraphics()
{
    KeptGraphics compared;
    ProxyGraphicsCache& kept = acdbHostApplicationServices()->workingDatabase()->core().proxyGraphics();
    forEachModuleEntity([&](AcDbEntity& entity) {
        const std::optional<GraphicsBytes> graphics = kept.kept(entity.objectId().stub());
        if (!graphics)
            return;
        compared.comparedClasses.insert(className(entity));
        if (!std::ranges::equal(*graphics, captureProxyGraphics(&entity)))
            compared.otherThanDrawn.push_back(toUtf8(entity.objectId().handle().text()) + " " + className(entity));
    });
    return compared;
}

// Position 1's diameter, 12 to 16: it stands in the bar list and the bending schedule.
constexpr const wchar_t* kChangedDiameter = L"_CHANGEPOS\npick 90,330\ndialog 110\nchoose 271 16\nok\n";
// The first sheet of the slab, which has a marker.
constexpr const wchar_t* kErasedSheet = L"ERASE\npick -100,-662.5\n\n";
// The slab's corner point K01, by its name.
constexpr const wchar_t* kMovedPoint = L"MOVE\npick -282,-743\n\n0,0\n-10,0\n";

} // namespace

class ListUpdatesEndToEndTest : public HostFixture {
protected:
    // The modules a user works with, the drawing check among them, and the drawing opened.
    static std::wstring openWithModules(const fs::path& drawing)
    {
        return fromUtf8(kKobarModules) + L".load KOBAR_InfoUI\n.open " + wide(drawing) + L"\n";
    }
};

TEST_F(ListUpdatesEndToEndTest, ACommandDrawsAnewOnlyTheListsWhoseDataItChangedOnceAtItsEnd)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    // Beside the demo's bar list of every position, one of positions 2 and 3 only. A list read from
    // the file draws at the first change, since nothing tells what it showed: the cancelled dialog.
    start({}, {}, application());
    ASSERT_TRUE(run(openWithModules(path("out/demo.kdw")) +
                    L"_STEELBARLIST\ndialog 110\nclick 240\nok\n-900,-80\n_STEELBARRANGE\nlast\n2\n3\n"
                    L"_DWGCHECK\ndialog 110\ncancel\n"))
        << toUtf8(error());
    ListDraws draws;
    std::map<std::string, std::vector<AcDbObjectId>> lists;
    for (const AcDbObjectId& id : draws.watched()) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        lists[className(*entity.object())].push_back(id);
    }
    ASSERT_EQ(lists["QZTRStabListe"].size(), 2u);
    ASSERT_EQ(lists["QZTRMatteMark"].size(), 2u);
    // The range list was made last.
    std::ranges::sort(lists["QZTRStabListe"], {}, [](AcDbObjectId id) { return id.handle(); });
    const AcDbObjectId everyPosition = lists["QZTRStabListe"][0];
    const AcDbObjectId positionsTwoAndThree = lists["QZTRStabListe"][1];
    const auto drawsOf = [&](const char* kind) {
        int sum = 0;
        for (const AcDbObjectId& id : lists[kind])
            sum += draws.of(id);
        return sum;
    };

    const struct {
        const char* name;
        // Run before the counting starts, and after it to take the command back.
        std::wstring before;
        const wchar_t* command;
        const wchar_t* after;
        int everyPosition, positionsTwoAndThree, schedule, meshList, meshMarkers, coordinateList;
    } cases[] = {
        {"ZOOM Window", L"", L"ZOOM\nW\n-300,-800\n1700,700\n", L"", 0, 0, 0, 0, 0, 0},
        {"PAN", L"", L"PAN\n", L"", 0, 0, 0, 0, 0, 0},
        {"SETVAR", L"", L"SETVAR\nORTHOMODE\n1\n", L"SETVAR\nORTHOMODE\n0\n", 0, 0, 0, 0, 0, 0},
        {"a line drawn", L"", L"LINE\n0,-100\n50,-100\n\n", L"U\n", 0, 0, 0, 0, 0, 0},
        {"a label's dialog cancelled", L"", L"_DESCREDIT\npick 60,-25\ndialog 110\ncancel\n", L"", 0, 0, 0, 0, 0, 0},
        {"the drawing check cancelled", L"", L"_DWGCHECK\ndialog 110\ncancel\n", L"", 0, 0, 0, 0, 0, 0},
        {"the bar list's dialog cancelled", L"", L"_STEELBARLIST\ndialog 110\ncancel\n", L"", 0, 0, 0, 0, 0, 0},
        {"position 1's diameter", L"", kChangedDiameter, L"U\n", 1, 0, 1, 0, 0, 0},
        {"position 2's diameter", L"", L"_CHANGEPOS\npick 400,100\ndialog 110\nchoose 271 16\nok\n", L"U\n", 1, 1, 1, 0,
         0, 0},
        {"a label's counts", L"", L"_DESCREDIT\npick 60,-25\ndialog 110\nset 218 3\nset 217 3\nok\n", L"U\n", 1, 0, 1,
         0, 0, 0},
        {"U of position 1's diameter", kChangedDiameter, L"U\n", L"", 1, 0, 1, 0, 0, 0},
        {"REDO of it", kChangedDiameter + std::wstring(L"U\n"), L"REDO\n", L"U\n", 1, 0, 1, 0, 0, 0},
        // Its own marker shows no number any more, the other's its new number.
        {"a sheet erased", L"", kErasedSheet, L"U\n", 0, 0, 0, 1, 2, 0},
        {"a coordinate point moved", L"", kMovedPoint, L"U\n", 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run(c.before)) << toUtf8(error());
        draws.restart();
        ASSERT_TRUE(run(c.command)) << toUtf8(error());
        EXPECT_EQ(draws.of(everyPosition), c.everyPosition);
        EXPECT_EQ(draws.of(positionsTwoAndThree), c.positionsTwoAndThree);
        EXPECT_EQ(drawsOf("QZTRBiegeListe"), c.schedule);
        EXPECT_EQ(drawsOf("QZTRMatteListe"), c.meshList);
        EXPECT_EQ(drawsOf("QZTRMatteMark"), c.meshMarkers);
        EXPECT_EQ(drawsOf("QZTRCoordPointList"), c.coordinateList);
        ASSERT_TRUE(run(c.after)) << toUtf8(error());
    }
}

TEST_F(ListUpdatesEndToEndTest, ASavedChangeTakenBackOrBroughtForwardAgainLeavesEveryListFilingWhatItShows)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    const struct {
        const char* lists;
        const wchar_t* change;
    } changes[] = {
        {"the bar list and the bending schedule, of a position's diameter", kChangedDiameter},
        {"the mesh list and markers, of a sheet erased", kErasedSheet},
        {"the coordinate list, of a point moved", kMovedPoint},
    };
    // The first U takes back the save's step, the second the change.
    const struct {
        const char* name;
        const wchar_t* script;
    } histories[] = {
        {"kept", L""},
        {"taken back", L"U\nU\n"},
        {"taken back and brought forward again", L"U\nU\nREDO\nREDO\n"},
    };
    const fs::path edited = path("edited.kdw");
    const fs::path saved = path("saved.kdw");
    for (const auto& change : changes)
        for (const auto& history : histories) {
            SCOPED_TRACE(std::string(change.lists) + ", " + history.name);
            fs::remove(saved);
            fs::copy_file(path("out/demo.kdw"), edited, fs::copy_options::overwrite_existing);
            start({}, {}, application());
            ASSERT_TRUE(run(openWithModules(edited) + change.change + L"QSAVE\n" + history.script + L"SAVEAS\n" +
                            wide(saved) + L"\n"))
                << toUtf8(error());
            start({}, {}, application());
            ASSERT_TRUE(run(openWithModules(saved))) << toUtf8(error());
            const KeptGraphics kept = compareKeptGraphics();
            EXPECT_EQ(kept.otherThanDrawn, std::vector<std::string>());
            for (const char* list : {"QZTRStabListe", "QZTRBiegeListe", "QZTRMatteListe", "QZTRCoordPointList"})
                EXPECT_TRUE(kept.comparedClasses.contains(list)) << list;
        }
}
