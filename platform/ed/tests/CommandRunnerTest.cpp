/*
 * Drives the command runner with typed names, scripted answers and sent strings, then checks what
 * the commands saw and what the reactors heard. The commands registered for the tests note
 * CMDNAMES and CMDACTIVE in two shared vectors, so the nesting of a run can be read after it has
 * returned. A test either hands a name straight to runTyped or takes lines from the input queue.
 * Point prompts inside a running command draw on that same queue, so the order of the lines
 * decides which become answers and which become commands.
 */
#include "EditorFixture.h"

#include "ed/acedCommand.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

#include <cwchar>
#include <stdexcept>

namespace {

std::vector<std::wstring> seenNames;
std::vector<int> seenActive;

void noteState()
{
    seenNames.push_back(SystemVariables::instance().stringValue(L"CMDNAMES"));
    seenActive.push_back(SystemVariables::instance().intValue(L"CMDACTIVE"));
}

void askPoint()
{
    // The note is taken after the prompt has returned, so a transparent command typed at this
    // prompt notes its own state first.
    ads_point p;
    acedGetPoint(nullptr, L"\nSpecify point: ", p);
    noteState();
}

void askPointTwice()
{
    askPoint();
    askPoint();
}

void justNote() { noteState(); }

void fail() { throw std::runtime_error("broken"); }

} // namespace

class CommandRunnerTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The vectors outlive each test's fixture object, so notes from an earlier test would
        // otherwise be counted here.
        seenNames.clear();
        seenActive.clear();
        // Each global name differs from its local name, so a test can tell by which of the two a
        // command was found.
        add(L"TESTPLINE", L"TPL", ACRX_CMD_MODAL, askPointTwice);
        add(L"TESTZOOM", L"TZOOM", ACRX_CMD_TRANSPARENT, askPoint);
        add(L"TESTPAN", L"TPAN", ACRX_CMD_TRANSPARENT, justNote);
        add(L"TESTNOTE", L"TNOTE", ACRX_CMD_MODAL, justNote);
        add(L"TESTFAIL", L"TFAIL", ACRX_CMD_MODAL, fail);
        add(L"TESTMODEL", L"TMODEL", ACRX_CMD_NOPAPERSPACE, justNote);
    }
    static void add(const wchar_t* global, const wchar_t* local, int flags, AcRxFunctionPtr f)
    {
        ASSERT_EQ(acedRegCmds->addCommand(kTestGroup, global, local, flags, f), Acad::eOk);
    }
    // Runs one queued line as a command. The result is false both for an empty queue and for a
    // name the runner does not know.
    static bool runNext()
    {
        std::optional<InputItem> item = InputQueue::instance().take();
        return item && CommandRunner::instance().runTyped(*item);
    }
};

TEST_F(CommandRunnerTest, ResolvesLocalNamesAndGlobalNamesWithUnderscore)
{
    struct Case {
        const wchar_t* typed;
        // A plain name is looked up among the local names, and an underscore switches to the
        // global ones, with a dot allowed on either side of it. So TESTNOTE fails for want of the
        // underscore, and _TNOTE fails because TNOTE is only a local name.
        bool known;
    } cases[] = {{L"TNOTE", true},     {L"tnote", true},    {L"_TESTNOTE", true}, {L"._TESTNOTE", true},
                 {L"_.testnote", true}, {L"TESTNOTE", false}, {L"_TNOTE", false},   {L"NOSUCH", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed, c.typed + std::wcslen(c.typed)));
        EXPECT_EQ(CommandRunner::instance().runTyped(c.typed), c.known);
    }
}

TEST_F(CommandRunnerTest, CommandNamesNestTransparentCommandsWithApostrophes)
{
    // 'TZOOM interrupts the first prompt of TPL, and 'TPAN interrupts the prompt of TZOOM. Then
    // 1,1 answers TZOOM, while 2,2 and 3,3 answer the two prompts of TPL, so the innermost command
    // notes first.
    answers({L"'TZOOM", L"'TPAN", L"1,1", L"2,2", L"3,3"});
    ASSERT_TRUE(CommandRunner::instance().runTyped(L"TPL"));
    EXPECT_EQ(seenNames, (std::vector<std::wstring>{L"TESTPLINE'TESTZOOM'TESTPAN", L"TESTPLINE'TESTZOOM", L"TESTPLINE",
                                                   L"TESTPLINE"}));
    // CMDACTIVE is a sum of bits, not a depth: 1 for an ordinary command plus 2 for a transparent
    // one. It is therefore 3 with one transparent command running and still 3 with two.
    EXPECT_EQ(seenActive, (std::vector<int>{3, 3, 1, 1}));
    EXPECT_EQ(commandNames(), L"");
    EXPECT_EQ(SystemVariables::instance().intValue(L"CMDACTIVE"), 0);
    EXPECT_NE(transcript().find(L"Resuming TESTPLINE command."), std::wstring::npos);
}

TEST_F(CommandRunnerTest, AModalCommandIsNotRunTransparently)
{
    // The refused 'TNOTE uses up its line but not the prompt, so the two points still answer TPL
    // and only its two notes appear.
    answers({L"'TNOTE", L"1,1", L"2,2"});
    ASSERT_TRUE(CommandRunner::instance().runTyped(L"TPL"));
    EXPECT_EQ(seenNames, (std::vector<std::wstring>{L"TESTPLINE", L"TESTPLINE"}));
    EXPECT_NE(transcript().find(L"** That command may not be invoked transparently **"), std::wstring::npos);
}

TEST_F(CommandRunnerTest, ReactorsHearStartAndHowEachCommandEnded)
{
    RecordingEditorReactor reactor;
    // TPL gets its first point and is cancelled at the second. TZOOM runs 'TPAN to its end and is
    // then cancelled itself, which is why the end of TESTPAN is heard before that of TESTZOOM.
    answers({L"1,1", L"*CANCEL*", L"'TPAN", L"*CANCEL*"});
    CommandRunner::instance().runTyped(L"TPL");
    CommandRunner::instance().runTyped(L"TZOOM");
    CommandRunner::instance().runTyped(L"TFAIL");
    CommandRunner::instance().runTyped(L"NOSUCH");
    EXPECT_EQ(reactor.events,
              (std::vector<std::wstring>{L"willStart TESTPLINE", L"cancelled TESTPLINE", L"willStart TESTZOOM",
                                         L"willStart TESTPAN", L"ended TESTPAN", L"cancelled TESTZOOM",
                                         L"willStart TESTFAIL", L"failed TESTFAIL", L"unknown NOSUCH"}));
    // The exception stops at the runner: its text goes to the transcript, and reactors hear a
    // failure rather than a cancel.
    EXPECT_NE(transcript().find(L"; error: broken"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"Unknown command \"NOSUCH\"."), std::wstring::npos);
}

TEST_F(CommandRunnerTest, APaperSpaceRefusedCommandDoesNotStart)
{
    RecordingEditorReactor reactor;
    // CVPORT 1 is the paper space viewport; 2 and above are model space viewports.
    SystemVariables::instance().setValue(L"CVPORT", 1);
    // A refusal still returns true, because the name was found; reactors hear nothing of it.
    EXPECT_TRUE(CommandRunner::instance().runTyped(L"TMODEL"));
    EXPECT_TRUE(reactor.events.empty());
    EXPECT_NE(transcript().find(L"** Command not allowed in paper space **"), std::wstring::npos);
    SystemVariables::instance().setValue(L"CVPORT", 2);
    EXPECT_TRUE(CommandRunner::instance().runTyped(L"TMODEL"));
    EXPECT_EQ(reactor.events.size(), 2u);
}

TEST_F(CommandRunnerTest, InputThatRunsOutCancelsAndIsRemembered)
{
    RecordingEditorReactor reactor;
    // There is one answer for two prompts, so the second prompt of TPL finds the queue empty.
    answers({L"1,1"});
    CommandRunner::instance().runTyped(L"TPL");
    EXPECT_TRUE(Prompter::instance().ranDry());
    // The prompt is remembered without the line break before it and the space after it.
    EXPECT_EQ(Prompter::instance().dryPrompt(), L"Specify point:");
    EXPECT_EQ(reactor.events.back(), L"cancelled TESTPLINE");
}

namespace {
void sendTwoStrings()
{
    // A space ends a line just as a line break does, so this makes four lines: TNOTE, TPL, 5,5 and
    // 6,6. The point prompt below does not get them, since they wait until this command has ended.
    CommandRunner::instance().sendString(L"TNOTE TPL 5,5\n6,6 ");
    ads_point p;
    acedGetPoint(nullptr, L"Point: ", p);
}
} // namespace

TEST_F(CommandRunnerTest, StringsSentDuringACommandRunAfterItBeforeTheRestOfTheInput)
{
    add(L"TESTSEND", L"TSEND", ACRX_CMD_MODAL, sendTwoStrings);
    // TSEND takes 1,1 for its own prompt, and the sent lines then go in ahead of the TNOTE left
    // over.
    answers({L"TSEND", L"1,1", L"TNOTE"});
    ASSERT_TRUE(runNext());
    std::vector<std::wstring> next;
    for (const InputItem* item = InputQueue::instance().peek(); item != nullptr; item = InputQueue::instance().peek())
        next.push_back(InputQueue::instance().take()->text);
    EXPECT_EQ(next, (std::vector<std::wstring>{L"TNOTE", L"TPL", L"5,5", L"6,6", L"TNOTE"}));
}

TEST_F(CommandRunnerTest, StringsSentWhileIdleRunFirstInTheOrderSent)
{
    answers({L"SCRIPT"});
    CommandRunner::instance().sendString(L"FIRST ");
    // The escape character ends the line before it and becomes a *CANCEL* line of its own.
    CommandRunner::instance().sendString(L"SECOND\x1b");
    std::vector<std::wstring> next;
    while (std::optional<InputItem> item = InputQueue::instance().take())
        next.push_back(item->text);
    EXPECT_EQ(next, (std::vector<std::wstring>{L"FIRST", L"SECOND", L"*CANCEL*", L"SCRIPT"}));
}

// Queued strings and commands that send none leave every line of the input as it is, wherever
// the sent strings stand among the lines.
TEST_F(CommandRunnerTest, CommandsSendingNothingLeaveTheLinesAfterThemAsTheyAre)
{
    add(L"TESTSEND", L"TSEND", ACRX_CMD_MODAL, sendTwoStrings);
    answers({L"TSEND", L"1,1", L"TNOTE", L"TNOTE", L"TNOTE", L"TNOTE", L"TNOTE", L"TNOTE"});
    ASSERT_TRUE(runNext());
    // Each command run takes its answers; every line left comes next, whole.
    std::vector<std::wstring> commands;
    while (std::optional<InputItem> item = InputQueue::instance().take()) {
        commands.push_back(item->text);
        // TPL takes 5,5 and 6,6 while it runs, so they never show up as commands. That leaves the
        // two sent names and the six script lines.
        CommandRunner::instance().runTyped(*item);
    }
    EXPECT_EQ(commands, (std::vector<std::wstring>{L"TNOTE", L"TPL", L"TNOTE", L"TNOTE", L"TNOTE", L"TNOTE", L"TNOTE",
                                                   L"TNOTE"}));
}

TEST_F(CommandRunnerTest, QueuedExpressionsRunTheCommandFormOnly)
{
    EXPECT_EQ(ads_queueexpr(L"(command \"._u\")"), RTNORM);
    EXPECT_EQ(ads_queueexpr(L"(command \"_.CUILOAD\" \"c:/kobar/menu/QZTR_Kobar_2012.cui\")"), RTNORM);
    // Anything but a command form is refused and reported, and puts nothing in the queue.
    EXPECT_EQ(ads_queueexpr(L"(setq a 1)"), RTERROR);
    std::vector<std::wstring> next;
    while (std::optional<InputItem> item = InputQueue::instance().take())
        next.push_back(item->text);
    EXPECT_EQ(next, (std::vector<std::wstring>{L"._u", L"_.CUILOAD", L"c:/kobar/menu/QZTR_Kobar_2012.cui"}));
    EXPECT_NE(transcript().find(L"not run: (setq a 1)"), std::wstring::npos);
}

TEST_F(CommandRunnerTest, CommandChainsRunCommandsWithTheirOwnAnswers)
{
    answers({L"9,9"});
    // The first command takes both points and notes twice, then TNOTE notes once, which makes
    // three.
    resbuf* chain = acutBuildList(RTSTR, L"_TESTPLINE", RTSTR, L"1,2", RTSTR, L"3,4", RTSTR, L"TNOTE", 0);
    EXPECT_EQ(acedCmd(chain), RTNORM);
    EXPECT_EQ(seenNames.size(), 3u);
    EXPECT_EQ(InputQueue::instance().peek()->text, L"9,9");
    // acedCmd leaves the chain to its caller, who releases it.
    acutRelRb(chain);

    // One point is too few for TPL, yet its second prompt is cancelled instead of taking 9,9 from
    // the queue. That does not count as the script running dry.
    chain = acutBuildList(RTSTR, L"TPL", RTSTR, L"1,2", 0);
    EXPECT_EQ(acedCmd(chain), RTCAN);
    EXPECT_FALSE(Prompter::instance().ranDry());
    acutRelRb(chain);
}
