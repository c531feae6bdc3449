// The lists show what other objects hold: the bar lists and the bending schedule the positions, the
// mesh list and the mesh markers the sheets, the coordinate list the points. Once the user's action
// is over (a command, and what it sent for execution: a cancelled dialog and its U), each list whose
// rows it changed is marked, once, to be drawn when next needed; the graphics the drawing keeps of a
// list that draws what changed (a coordinate list its points) are let go, and a command that changed
// nothing a list shows (a view, a setting, a dialog cancelled) marks none. A list read from a file
// shows what it filed: the first command after an open draws none. What a saved drawing keeps of
// every entity's graphics, which every reader without Kobar's modules shows, is what it draws from
// the drawing as it is saved: after a change taken back with U or brought forward again with REDO,
// after a label or a marker's object changed, in another language, and whatever the file held.
#include "FailingAllocations.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntityReactor.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbStub.h"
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

// The lists the test watches: their class, and how often the lists' pass marked each.
class ListMarks : public AcDbEntityReactor {
public:
    ListMarks()
    {
        forEachModuleEntity([this](AcDbEntity& entity) {
            if (!kWatched.contains(className(entity)))
                return;
            entity.addReactor(this);
            watched_.push_back(entity.objectId());
        });
    }
    ~ListMarks() override
    {
        for (const AcDbObjectId& id : watched_) {
            AcDbEntityPointer entity(id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk)
                entity->removeReactor(this);
        }
    }
    ListMarks(const ListMarks&) = delete;
    ListMarks& operator=(const ListMarks&) = delete;

    void restart() { marks_.clear(); }
    int of(AcDbObjectId id) const
    {
        const auto found = marks_.find(id);
        return found != marks_.end() ? found->second : 0;
    }
    const std::vector<AcDbObjectId>& watched() const { return watched_; }

    void modifiedGraphics(const AcDbEntity* entity) override { ++marks_[entity->objectId()]; }

private:
    static inline const std::set<std::string> kWatched = {"QZTRStabListe", "QZTRBiegeListe", "QZTRMatteListe",
                                                          "QZTRCoordPointList", "QZTRMatteMark"};
    std::vector<AcDbObjectId> watched_;
    std::map<AcDbObjectId, int> marks_;
};

// Whether the drawing keeps graphics of the entity that show what it draws now.
bool keepsCurrentGraphics(AcDbObjectId id)
{
    return acdbHostApplicationServices()->workingDatabase()->core().proxyGraphics().current(id.stub());
}

// The graphics of each entity captured as a save captures them: those kept then show it as it
// draws now.
void captureGraphics(const std::vector<AcDbObjectId>& ids)
{
    ProxyGraphicsCache& kept = acdbHostApplicationServices()->workingDatabase()->core().proxyGraphics();
    for (const AcDbObjectId& id : ids) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        kept.of(id.stub(), entity.object());
    }
}

// Whether the drawing still keeps, unchanged, the graphics the file it was read from held.
bool keepsFiledGraphics(AcDbObjectId id)
{
    return id.stub()->filedGraphicsLength != 0;
}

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

TEST_F(ListUpdatesEndToEndTest, TheUsersActionLetsGoOnlyOfTheListsThatShowWhatItChanged)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    // Beside the demo's bar list of every position, one of positions 2 and 3 only.
    start({}, {}, application());
    ASSERT_TRUE(run(openWithModules(path("out/demo.kdw")) +
                    L"_STEELBARLIST\ndialog 110\nclick 240\nok\n-900,-80\n_STEELBARRANGE\nlast\n2\n3\n"))
        << toUtf8(error());
    ListMarks marks;
    std::map<std::string, std::vector<AcDbObjectId>> lists;
    for (const AcDbObjectId& id : marks.watched()) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        lists[className(*entity.object())].push_back(id);
    }
    ASSERT_EQ(lists["QZTRStabListe"].size(), 2u);
    ASSERT_EQ(lists["QZTRMatteMark"].size(), 2u);
    // The range list was made last.
    std::ranges::sort(lists["QZTRStabListe"], {}, [](AcDbObjectId id) { return id.handle(); });
    const AcDbObjectId everyPosition = lists["QZTRStabListe"][0];
    const AcDbObjectId positionsTwoAndThree = lists["QZTRStabListe"][1];
    // How many lists of the kind no longer keep graphics of what they draw now.
    const auto letGo = [&](const char* kind) {
        return static_cast<int>(std::ranges::count_if(lists[kind], [](AcDbObjectId id) { return !keepsCurrentGraphics(id); }));
    };

    const struct {
        const char* name;
        // Run before every list's graphics are captured, and after the command to take it back.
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
        // Update draws every bar list anew and counts every schedule, which shows the drawing still.
        {"the bar list's Update", L"", L"_STEELBARLIST\ndialog 110\nok\n", L"", 1, 1, 0, 0, 0, 0},
        {"position 1's diameter", L"", kChangedDiameter, L"U\n", 1, 0, 1, 0, 0, 0},
        {"position 2's diameter", L"", L"_CHANGEPOS\npick 400,100\ndialog 110\nchoose 271 16\nok\n", L"U\n", 1, 1, 1, 0,
         0, 0},
        {"a label's counts", L"", L"_DESCREDIT\npick 60,-25\ndialog 110\nset 218 3\nset 217 3\nok\n", L"U\n", 1, 0, 1,
         0, 0, 0},
        // The dialog wrote what was typed into the objects; the U it queued took it back: no row
        // differs from what the lists show. The schedule's table went and came back with U.
        {"position 1's diameter, the dialog cancelled", L"",
         L"_CHANGEPOS\npick 90,330\ndialog 110\nchoose 271 16\ncancel\n", L"", 0, 0, 1, 0, 0, 0},
        {"a label's counts, the dialog cancelled", L"",
         L"_DESCREDIT\npick 60,-25\ndialog 110\nset 218 3\nset 217 3\ncancel\n", L"", 0, 0, 1, 0, 0, 0},
        {"U of position 1's diameter", kChangedDiameter, L"U\n", L"", 1, 0, 1, 0, 0, 0},
        {"REDO of it", kChangedDiameter + std::wstring(L"U\n"), L"REDO\n", L"U\n", 1, 0, 1, 0, 0, 0},
        // Its own marker shows no number any more, the other's its new number.
        {"a sheet erased", L"", kErasedSheet, L"U\n", 0, 0, 0, 1, 2, 0},
        {"a coordinate point moved", L"", kMovedPoint, L"U\n", 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run(c.before)) << toUtf8(error());
        captureGraphics(marks.watched());
        marks.restart();
        ASSERT_TRUE(run(c.command)) << toUtf8(error());
        EXPECT_EQ(!keepsCurrentGraphics(everyPosition), c.everyPosition == 1);
        EXPECT_EQ(!keepsCurrentGraphics(positionsTwoAndThree), c.positionsTwoAndThree == 1);
        EXPECT_EQ(letGo("QZTRBiegeListe"), c.schedule);
        EXPECT_EQ(letGo("QZTRMatteListe"), c.meshList);
        EXPECT_EQ(letGo("QZTRMatteMark"), c.meshMarkers);
        EXPECT_EQ(letGo("QZTRCoordPointList"), c.coordinateList);
        // A bar list is marked once for the whole action, and only where a row changed.
        EXPECT_EQ(marks.of(everyPosition), c.everyPosition);
        EXPECT_EQ(marks.of(positionsTwoAndThree), c.positionsTwoAndThree);
        ASSERT_TRUE(run(c.after)) << toUtf8(error());
    }
}

// A list read from the file shows what it filed: the first command after the drawing came, however
// it came, draws no list and counts no bending schedule. It costs what the same command costs later
// (counted in allocations, which drawing the lists would multiply), and the lists keep the graphics
// the file held.
TEST_F(ListUpdatesEndToEndTest, TheFirstCommandAfterADrawingCameCostsWhatItCostsLater)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    fs::copy_file(path("out/demo.kdw"), path("detail.kdw"));
    const auto allocationsOf = [this](const std::wstring& script) {
        FailingAllocations::count();
        const bool ran = run(script);
        FailingAllocations::stop();
        EXPECT_TRUE(ran) << toUtf8(error());
        return FailingAllocations::counted();
    };
    // What a command that changes nothing allocates, and what drawing the demo's lists would.
    constexpr long kSpread = 300;
    const struct {
        const char* name;
        std::wstring came;
        // The sheets a drawing inserted brings mark the mesh lists, as every sheet that comes does.
        bool meshListMarked;
    } ways[] = {
        {".open", openWithModules(path("out/demo.kdw")), false},
        {"a drawing inserted as a block",
         openWithModules(path("out/demo.kdw")) + L"-INSERT\n" + wide(path("detail.kdw")) + L"\n3000,0\n\n\n\n",
         true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        start({}, {}, application());
        ASSERT_TRUE(run(way.came)) << toUtf8(error());
        const long first = allocationsOf(L"SETVAR\nORTHOMODE\n1\n");
        EXPECT_LT(first, allocationsOf(L"SETVAR\nORTHOMODE\n0\n") + kSpread);
        ASSERT_TRUE(run(L"LINE\n0,-100\n50,-100\n\nZOOM\n_E\n")) << toUtf8(error());
        AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(drawing->rootObjectId(AcDbDatabase::kModelSpace),
                                                           AcDb::kForRead);
        AcDbBlockTableRecordIterator* iterator = nullptr;
        modelSpace->newIterator(iterator);
        const std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
        int lists = 0;
        for (; !iterator->done(); iterator->step()) {
            AcDbObjectId id;
            iterator->getEntityId(id);
            const std::string kind = toUtf8(id.objectClass()->name());
            if (kind != "QZTRStabListe" && kind != "QZTRBiegeListe" && kind != "QZTRMatteListe" &&
                kind != "QZTRCoordPointList")
                continue;
            ++lists;
            EXPECT_EQ(keepsFiledGraphics(id), kind != "QZTRMatteListe" || !way.meshListMarked) << kind;
        }
        EXPECT_EQ(lists, 4);
    }

    // OPEN's end is the first command's end after its drawing came: the command costs what the
    // host's line that reads the same drawing costs, which is measured first, so that what the
    // session makes once lands there.
    start({}, {}, application());
    ASSERT_TRUE(run(fromUtf8(kKobarModules))) << toUtf8(error());
    const long line = allocationsOf(L".open " + wide(path("out/demo.kdw")) + L"\n");
    ASSERT_TRUE(run(L"CLOSE\n")) << toUtf8(error());
    EXPECT_LT(allocationsOf(L"OPEN\n" + wide(path("out/demo.kdw")) + L"\n"), line + kSpread);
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

// Every entity that draws what other objects hold files what it draws from them as the drawing is
// saved: a label its bar's counts, a marker its label's place, a special shape its texts in the
// drawing's language; after each save of the session, the first one too.
TEST_F(ListUpdatesEndToEndTest, ASaveFilesEveryEntityAsItDrawsFromWhatItShows)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    const struct {
        const char* name;
        const wchar_t* change;
    } changes[] = {
        {"position 1's line distribution erased", L"ERASE\npick 10,60\n\n"},
        {"position 1's placed bar erased", L"ERASE\npick 150,8\n\n"},
        {"the helix placed in front of the frame erased", L"ERASE\npick 165,40\n\n"},
        // A distribution draws the dot of its marker where the marker's label leads.
        {"the comb's label moved", L"MOVE\npick 100,150\n\n0,0\n30,20\n"},
        {"the comb's label turned", L"ROTATE\npick 100,150\n\n0,100\n-20\n"},
        {"the left dash's label turned", L"ROTATE\npick -60,25\n\n0,0\n30\n"},
        {"the drawing's texts in English", L"LANGUAGES\ndialog 110\nchoose 290 Englisch\nok\n"},
    };
    const fs::path saved = path("saved.kdw");
    for (const auto& change : changes)
        for (const wchar_t* saves : {L"QSAVE\n", L"QSAVE\nLINE\n0,-100\n50,-100\n\nQSAVE\n"}) {
            SCOPED_TRACE(change.name);
            fs::copy_file(path("out/demo.kdw"), saved, fs::copy_options::overwrite_existing);
            start({}, {}, application());
            ASSERT_TRUE(run(openWithModules(saved) + L"QSAVE\n" + change.change + saves)) << toUtf8(error());
            start({}, {}, application());
            ASSERT_TRUE(run(openWithModules(saved))) << toUtf8(error());
            EXPECT_EQ(compareKeptGraphics().otherThanDrawn, std::vector<std::string>());
        }
}

// A drawing an earlier build saved with a bending schedule whose kept graphics are older than its
// table: every way of saving it files the graphics of what the schedule shows.
TEST_F(ListUpdatesEndToEndTest, ASaveFilesCurrentGraphicsWhateverTheFileHeld)
{
    std::string problem;
    ASSERT_TRUE(prepareApplication(problem)) << problem;
    const fs::path stale = sourceDir() / "tests" / "drawings" / "stale-bending-schedule.kdw";
    const fs::path saved = path("saved.kdw");
    const fs::path other = path("other.kdw");
    const struct {
        const char* name;
        std::wstring saves;
        fs::path file;
    } ways[] = {
        {"QSAVE", L"QSAVE\n", saved},
        {"a line, then QSAVE", L"LINE\n0,-100\n50,-100\n\nQSAVE\n", saved},
        {"REGEN, then .save", L"REGEN\n.save " + wide(saved) + L"\n", saved},
        {"SAVEAS", L"SAVEAS\n" + wide(other) + L"\n", other},
        {"the bar list's Update, then QSAVE", L"_STEELBARLIST\ndialog 110\nok\nQSAVE\n", saved},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        fs::copy_file(stale, saved, fs::copy_options::overwrite_existing);
        fs::permissions(saved, fs::perms::owner_write, fs::perm_options::add);
        fs::remove(other);
        start({}, {}, application());
        ASSERT_TRUE(run(openWithModules(saved))) << toUtf8(error());
        ASSERT_NE(compareKeptGraphics().otherThanDrawn, std::vector<std::string>()) << "the file's graphics are old";
        ASSERT_TRUE(run(way.saves)) << toUtf8(error());
        start({}, {}, application());
        ASSERT_TRUE(run(openWithModules(way.file))) << toUtf8(error());
        EXPECT_EQ(compareKeptGraphics().otherThanDrawn, std::vector<std::string>());
    }
}
