/*
 * Drives a host session with script text and checks what the document manager does around it: the
 * order of reactor calls, when CLOSE asks to save, how long a document stays locked, how resource
 * handles nest, and when a string sent to another document runs. Each test calls start() before it
 * uses acDocManager, feeds run(), and then reads error(), count() or transcript(). A recorder
 * registered with the manager turns its callbacks into strings, so one vector comparison checks
 * both the calls and their order.
 */
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "ap/AcApDocManager.h"
#include "ap/AcAxDocLock.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/CommandRunner.h"
#include "ed/InputQueue.h"
#include "win/Utf8.h"

#include <filesystem>

namespace {

// Listens from construction to destruction, so it has to be built after start(). Drawing1 is there
// by then, which is why its creation does not show up in events.
class RecordingDocumentReactor : public AcApDocManagerReactor {
public:
    RecordingDocumentReactor() { acDocManager->addReactor(this); }
    ~RecordingDocumentReactor() override { acDocManager->removeReactor(this); }

    void documentCreateStarted(AcApDocument* d) override { note(L"createStarted", d); }
    void documentCreated(AcApDocument* d) override { note(L"created", d); }
    void documentToBeDestroyed(AcApDocument* d) override { note(L"toBeDestroyed", d); }
    // This callback gets a file name instead of a document, so it cannot go through note(). For a
    // drawing never saved the tests expect the same text as its title, Drawing2.kdw.
    void documentDestroyed(const ACHAR* fileName) override { events.push_back(std::wstring(L"destroyed ") + fileName); }
    void documentBecameCurrent(AcApDocument* d) override
    {
        note(L"becameCurrent", d);
        // Latches: one mismatch between the working database and the document made current keeps
        // this false, even if later calls match again.
        workingFollows = workingFollows && acdbHostApplicationServices()->workingDatabase() == d->database();
    }
    void documentToBeActivated(AcApDocument* d) override { note(L"toBeActivated", d); }
    void documentToBeDeactivated(AcApDocument* d) override { note(L"toBeDeactivated", d); }
    void documentActivated(AcApDocument* d) override { note(L"activated", d); }
    void documentLockModeChanged(AcApDocument* d, AcAp::DocLockMode, AcAp::DocLockMode mine, AcAp::DocLockMode,
                                 const ACHAR* command) override
    {
        // The mode goes in as its enum's number. CIRCLE gives "lock 1 CIRCLE Drawing1.kdw" as it
        // starts and "lock 2  Drawing1.kdw" as it ends, the two blanks coming from an empty
        // command name.
        events.push_back(L"lock " + std::to_wstring(mine) + L" " + command + L" " + d->docTitle());
    }

    std::vector<std::wstring> events;
    bool workingFollows = true;

private:
    void note(const wchar_t* event, AcApDocument* d) { events.push_back(std::wstring(event) + L" " + d->docTitle()); }
};

} // namespace

class DocumentsEndToEndTest : public HostFixture {};

TEST_F(DocumentsEndToEndTest, ReactorsHearNewActivateAndCloseInTheHostsOrder)
{
    start();
    RecordingDocumentReactor reactor;
    ASSERT_TRUE(run(L".new\n")) << toUtf8(error());
    AcApDocument* second = acDocManager->curDocument();
    // The new drawing is fully created before the old one is told that it loses its place.
    EXPECT_EQ(reactor.events,
              (std::vector<std::wstring>{L"createStarted Drawing2.kdw", L"created Drawing2.kdw",
                                         L"toBeDeactivated Drawing1.kdw",
                                         L"toBeActivated Drawing2.kdw", L"becameCurrent Drawing2.kdw",
                                         L"activated Drawing2.kdw"}));
    // Without this the next comparison would also see the six events of .new.
    reactor.events.clear();
    ASSERT_TRUE(run(L"CLOSE\n")) << toUtf8(error());
    // The closing drawing gets neither a "lock 2" nor a toBeDeactivated entry, and its destroyed
    // entry comes last, after Drawing1 is active again.
    EXPECT_EQ(reactor.events, (std::vector<std::wstring>{
                                  L"lock 1 CLOSE Drawing2.kdw", L"toBeDestroyed Drawing2.kdw",
                                  L"toBeActivated Drawing1.kdw", L"becameCurrent Drawing1.kdw",
                                  L"activated Drawing1.kdw", L"destroyed Drawing2.kdw"}));
    // The document behind second has been closed, so the pointer may be compared but not
    // dereferenced.
    EXPECT_NE(acDocManager->curDocument(), second);
    EXPECT_TRUE(reactor.workingFollows);
    EXPECT_EQ(acDocManager->documentCount(), 1);
}

// CLOSE of a drawing with changes asks whether to save them: Cancel keeps it open, Yes saves it
// (under a name asked for, as it was never saved), No lets the changes go.
TEST_F(DocumentsEndToEndTest, CloseOfAChangedDrawingAsksWhetherToSaveIt)
{
    start();
    const std::wstring question = L"\"Save changes to Drawing2.kdw?\"";
    // The empty line after 10,0 ends LINE; without it CLOSE would be taken as an answer to LINE's
    // prompt.
    ASSERT_TRUE(run(L".new\nLINE\n0,0\n10,0\n\nCLOSE\nanswer cancel\n")) << toUtf8(error());
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_EQ(count(question), 1) << toUtf8(transcript());

    const std::filesystem::path kept = path("kept.kdw");
    ASSERT_TRUE(run(L"CLOSE\nanswer yes\n" + kept.wstring() + L"\n")) << toUtf8(error());
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(kept));

    // Numbering goes on after a close, so the two new drawings are Drawing3, which gets a line and
    // is asked about, and Drawing4, which stays untouched.
    ASSERT_TRUE(run(L".new\nLINE\n0,0\n10,0\n\nCLOSE\nanswer no\n.new\nCLOSE\n")) << toUtf8(error());
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(count(L"\"Save changes to Drawing3.kdw?\""), 1) << toUtf8(transcript());
    EXPECT_EQ(count(L"\"Save changes to Drawing4.kdw?\""), 0) << "a drawing without changes closes at once";
}

// What Kobar's modules do to a drawing as OPEN brings it, at the command's end too (a position's
// labels and the steel bar list are brought up to date), is no change of the user's: CLOSE closes it
// at once. After a change it asks, and a script without an answer cancels the box, which keeps the
// drawing open and stops the script.
TEST_F(DocumentsEndToEndTest, CloseAfterOpenAsksOnlyOnceTheUserChangedTheDrawing)
{
    std::string problem;
    ASSERT_TRUE(prepareApplication(problem)) << problem;
    start({}, {}, application());
    const std::wstring plan = wide(path("plan.kdw"));
    // Builds plan.kdw with a position and a steel bar list. It is saved before CLOSE, so no
    // question comes up that the script would have to answer.
    ASSERT_TRUE(run(fromUtf8(kKobarModules) +
                    L".new\nLINE\n10,8\n190,8\n\n_POSMAIN\npick 100,8\ndialog 110\nok\n0,330\n95,270\n\n"
                    L"_STEELBARLIST\ndialog 110\nclick 240\nok\n-290,-80\n.save " +
                    plan + L"\nCLOSE\n"))
        << toUtf8(error());
    // The loop's expected counts of 1 and 2 start from this single open drawing.
    ASSERT_EQ(acDocManager->documentCount(), 1) << toUtf8(transcript());
    const struct {
        const char* name;
        const wchar_t* change;
        bool asks;
    } cases[] = {{"unchanged", L"", false}, {"a line drawn", L"LINE\n0,0\n0,10\n\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count covers the session's transcript so far, so each row compares the difference: 0
        // for the unchanged drawing, 1 after the line.
        const int asked = count(L"\"Save changes to plan.kdw?\"");
        EXPECT_EQ(run(L"OPEN\n" + plan + L"\n" + c.change + L"CLOSE\n"), !c.asks) << toUtf8(error());
        EXPECT_EQ(count(L"\"Save changes to plan.kdw?\"") - asked, c.asks ? 1 : 0) << toUtf8(transcript());
        EXPECT_EQ(acDocManager->documentCount(), c.asks ? 2 : 1);
        if (c.asks) {
            // Lets the drawing go that the cancelled box kept open, so that a row added after this
            // one starts with one document again.
            ASSERT_TRUE(run(L"CLOSE\nanswer no\n")) << toUtf8(error());
        }
    }
}

TEST_F(DocumentsEndToEndTest, EachCommandRunsWithItsDocumentLocked)
{
    start();
    RecordingDocumentReactor reactor;
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n1\n")) << toUtf8(error());
    EXPECT_EQ(reactor.events, (std::vector<std::wstring>{L"lock 1 CIRCLE Drawing1.kdw", L"lock 2  Drawing1.kdw"}));
    EXPECT_EQ(acDocManager->curDocument()->lockMode(), AcAp::kNotLocked);
}

TEST_F(DocumentsEndToEndTest, ADocumentLockLastsAsLongAsItsObject)
{
    start();
    AcDbDatabase* database = acDocManager->curDocument()->database();
    {
        // The braces set the lock's lifetime: the mode is kWrite inside them and kNotLocked once
        // the destructor has run.
        AcAxDocLock lock(database);
        EXPECT_EQ(lock.lockStatus(), Acad::eOk);
        EXPECT_EQ(acDocManager->curDocument()->lockMode(), AcAp::kWrite);
    }
    EXPECT_EQ(acDocManager->curDocument()->lockMode(), AcAp::kNotLocked);
    // A database that belongs to no document cannot be locked through one, and the status says so.
    AcDbDatabase outside(true, true);
    AcAxDocLock none(&outside);
    EXPECT_EQ(none.lockStatus(), Acad::eNoDatabase);
}

TEST_F(DocumentsEndToEndTest, ResourceHandlesAreAStackAndAnUnbalancedPopIsReported)
{
    start();
    const HINSTANCE before = acDocManager->currentResourceHandle();
    // Made-up values, which are only pushed and compared and never used as modules.
    auto first = reinterpret_cast<HINSTANCE>(0x1000);
    auto second = reinterpret_cast<HINSTANCE>(0x2000);
    acDocManager->pushResourceHandle(first);
    acDocManager->pushResourceHandle(second);
    EXPECT_EQ(acDocManager->currentResourceHandle(), second);
    acDocManager->popResourceHandle();
    EXPECT_EQ(acDocManager->currentResourceHandle(), first);
    acDocManager->popResourceHandle();
    EXPECT_EQ(acDocManager->currentResourceHandle(), before);
    // The third pop after two pushes: the handle stays at its starting value and the message
    // appears once.
    acDocManager->popResourceHandle();
    EXPECT_EQ(acDocManager->currentResourceHandle(), before);
    EXPECT_EQ(count(L"popResourceHandle without a pushResourceHandle"), 1);
}

TEST_F(DocumentsEndToEndTest, AStringForAnotherDocumentWaitsUntilItIsActivated)
{
    start();
    AcApDocument* first = acDocManager->curDocument();
    ASSERT_TRUE(run(L".new\n")) << toUtf8(error());
    // The .new made another document current, so the string must not reach the input queue yet.
    // Its last blank acts as Enter after the radius 2.
    ASSERT_EQ(acDocManager->sendStringToExecute(first, L"CIRCLE 0,0 2 ", false), Acad::eOk);
    EXPECT_TRUE(InputQueue::instance().empty());
    ASSERT_EQ(acDocManager->activateDocument(first), Acad::eOk);
    // An empty script adds no input of its own, so the circle prompt found below can only come
    // from the string that waited.
    ASSERT_TRUE(run(L"")) << toUtf8(error());
    EXPECT_EQ(count(L"Specify radius of circle or [Diameter]: 2"), 1);
}
