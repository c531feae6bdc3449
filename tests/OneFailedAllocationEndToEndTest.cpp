// One failed allocation at a time, at points spread over a short session with Kobar's modules: the
// example's drawing opened under a name of another case, a command, a SAVEAS to a new name, a
// module loaded, and the session's end. Each run goes on from there in a process of its own, as
// cadhost would, so that an abort ends only that run: every run ends as cadhost ends, with exit 0,
// or with 1 and a message, and the drawing files are as before it or as it saved them, whole. A
// module's load is run with each of its allocations failing in turn.
#include "ChildProcess.h"
#include "FailingAllocations.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "db/AcDbDatabase.h"
#include "ed/Transcript.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/Utf8.h"

#include <dlfcn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each of a step's first allocations, where it sets out, then as many spread evenly over the rest:
// some thirty runs a step keep the test to a minute or two under the sanitizers.
std::vector<long> allocationsToFail(long total)
{
    constexpr long kEveryOneOfTheFirst = 16;
    constexpr long kSpreadOverTheRest = 16;
    return FailingAllocations::pointsToFail(total, kEveryOneOfTheFirst, kSpreadOverTheRest);
}

constexpr const wchar_t* kLoadOfAModule = L".load KOBAR_InfoUI\n";

class OneFailedAllocationEndToEndTest : public HostFixture {
protected:
    struct Step {
        const char* name;
        std::wstring script;
    };

    void SetUp() override
    {
        HostFixture::SetUp();
        std::string output;
        ASSERT_TRUE(runDemo(output)) << output;
        out = path("out");
        steps = {
            {".open", L".open " + wide(path("OUT/DEMO.KDW")) + L"\n"},
            {"a command", L"LINE\n0,0\n100,100\n\n"},
            {"SAVEAS", L"SAVEAS\n" + wide(out / "plan.kdw") + L"\n"},
            {".load", kLoadOfAModule},
        };
        session = &start({}, {}, application());
        ASSERT_TRUE(run(fromUtf8(kKobarModules))) << error();
    }

    // The session from the step on and its end, in this process (a child): with the allocation
    // counted `at` from the step's start failing, or with `at` 0 none. A script error stops the
    // steps, as it stops cadhost's script. Reports how cadhost would end ("exit 0", "exit 1", or
    // "stopped without a message"), its end included, then how many allocations the step made, on a
    // line of its own.
    std::string runFrom(size_t first, long at)
    {
        auto arm = [at] { at > 0 ? FailingAllocations::failFrom(at) : FailingAllocations::count(); };
        bool ok = true;
        for (size_t step = first; ok && step < steps.size(); ++step) {
            // Queued before memory runs short, as cadhost reads its script before it runs it.
            ok = session->queueScriptText(steps[step].script);
            if (step == first)
                arm();
            ok = ok && session->run();
            if (step == first)
                FailingAllocations::stop();
        }
        const bool endedWhole = stop([&] {
            if (first == steps.size())
                arm();
        });
        FailingAllocations::stop();
        return howItEnds(ok && endedWhole) + "\n" + std::to_string(FailingAllocations::counted());
    }

    // The line alone, in this process (a child), reported as runFrom reports a step.
    std::string runAlone(const std::wstring& line, long at)
    {
        const bool queued = session->queueScriptText(line);
        at > 0 ? FailingAllocations::failFrom(at) : FailingAllocations::count();
        const bool ok = queued && session->run();
        FailingAllocations::stop();
        return howItEnds(ok) + "\n" + std::to_string(FailingAllocations::counted());
    }

    // How cadhost would end after the run: "exit 0", "exit 1", or "stopped without a message".
    std::string howItEnds(bool ok) const
    {
        if (!ok && error().empty())
            return "stopped without a message";
        return ok ? "exit 0" : "exit 1";
    }

    // How the run ended, as runFrom reports it, or as it was ended before.
    static std::string ending(const ChildRun& child)
    {
        if (WIFSIGNALED(child.status))
            return std::string("ended by signal ") + strsignal(WTERMSIG(child.status));
        if (child.report.empty())
            return "ended before its end, exit " + std::to_string(WEXITSTATUS(child.status));
        return child.report.substr(0, child.report.find('\n'));
    }

    // The drawing files after a run: the example's drawing as it was, the new one missing or whole
    // (it reads, its checksum and every record), and no temporary file. The new one is removed for
    // the next run.
    void expectTheDrawingsWhole(const std::string& example)
    {
        EXPECT_EQ(contentOf(out / "demo.kdw"), example);
        const fs::path saved = out / "plan.kdw";
        if (fs::exists(saved)) {
            AcDbDatabase drawing(false, true);
            EXPECT_EQ(drawing.readDwgFile(wide(saved).c_str()), Acad::eOk) << toUtf8(drawing.lastFileError());
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
        fs::remove(saved);
    }

    HostSession* session = nullptr;
    fs::path out;
    std::vector<Step> steps;
};

TEST_F(OneFailedAllocationEndToEndTest, NoShortageEndsTheHost)
{
    const std::string example = contentOf(out / "demo.kdw");
    for (size_t step = 0; step <= steps.size(); ++step) {
        const std::string name = step < steps.size() ? steps[step].name : "the end";
        const ChildRun whole = inChildProcess([&] { return runFrom(step, 0); });
        ASSERT_EQ(ending(whole), "exit 0") << "the session from " << name << " on";
        const long total = std::stol(whole.report.substr(whole.report.find('\n') + 1));
        for (long at : allocationsToFail(total)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total) + " of " + name);
            const std::string how = ending(inChildProcess([&] { return runFrom(step, at); }));
            EXPECT_TRUE(how == "exit 0" || how == "exit 1") << how;
            expectTheDrawingsWhole(example);
        }
        if (step < steps.size()) {
            ASSERT_TRUE(run(steps[step].script)) << error();
        }
    }
}

// Each allocation of a module's load in turn: its library's own start (no exception may leave the
// initialisation of its globals) and its set-up of the open drawing. The line ends as a line that
// ran short does, and a module whose load ran short is not loaded.
TEST_F(OneFailedAllocationEndToEndTest, NoShortageInAModulesLoadEndsTheHost)
{
    for (const std::wstring module : {L"KOBAR_InfoUI", L"KOBAR_ScaleUI"}) {
        SCOPED_TRACE(toUtf8(module));
        const auto isLoaded = [&] {
            const std::vector<std::wstring> loaded = acrxDynamicLinker->loadedModules();
            return std::find(loaded.begin(), loaded.end(), module + L".arx") != loaded.end();
        };
        if (isLoaded()) {
            ASSERT_TRUE(run(L".unload " + module + L"\n")) << error();
        }
        const std::wstring load = L".load " + module + L"\n";
        const auto loadAlone = [&](long at) { return runAlone(load, at) + (isLoaded() ? "\nloaded" : "\nnot loaded"); };
        const ChildRun whole = inChildProcess([&] { return loadAlone(0); });
        ASSERT_EQ(ending(whole), "exit 0");
        const long total = std::stol(whole.report.substr(whole.report.find('\n') + 1));
        // A module's globals take none (see below): the points go to its start and its set-up.
        constexpr long kEveryOneOfTheFirst = 16;
        constexpr long kSpreadOverTheRest = 64;
        for (long at : FailingAllocations::pointsToFail(total, kEveryOneOfTheFirst, kSpreadOverTheRest)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            const ChildRun child = inChildProcess([&] { return loadAlone(at); });
            const std::string how = ending(child);
            EXPECT_TRUE(how == "exit 0" || how == "exit 1") << how;
            if (how == "exit 1") {
                EXPECT_TRUE(child.report.ends_with("\nnot loaded")) << "a module whose load ran short stayed";
            }
        }
    }
}

// What the run and the session's end said: a line for how cadhost would end, then the allocations
// counted, then the error, then the command line from `from` on.
std::string reportOf(const std::string& how, long counted, const std::wstring& error, size_t from)
{
    const std::wstring said = Transcript::instance().text().substr(from);
    return how + "\n" + std::to_string(counted) + "\n" + toUtf8(error) + "\n" + toUtf8(said);
}

// One failed allocation at points spread over the session's end, after a script that ran through:
// the drawings close and the modules unload all the same, and a shortage met there (a reactor's, a
// module's handler's) is said as one, as cadhost says it with exit status 1, never as a module's
// failure, nor left unsaid with exit status 0.
TEST_F(OneFailedAllocationEndToEndTest, AShortageAsTheSessionEndsIsSaid)
{
    ASSERT_TRUE(run(steps.front().script)) << error();
    const auto endFailing = [&](long at) {
        return inChildProcess([&] {
            const size_t from = Transcript::instance().text().size();
            const bool endedWhole = stop([at] { at > 0 ? FailingAllocations::failFrom(at) : FailingAllocations::count(); });
            FailingAllocations::stop();
            return reportOf(endedWhole ? "exit 0" : "exit 1", FailingAllocations::counted(), error(), from);
        });
    };
    const ChildRun whole = endFailing(0);
    ASSERT_TRUE(whole.report.starts_with("exit 0\n")) << whole.report;
    const long total = std::stol(whole.report.substr(whole.report.find('\n') + 1));
    int said = 0;
    for (long at : FailingAllocations::pointsToFail(total, 16, 64)) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        const ChildRun child = endFailing(at);
        ASSERT_TRUE(WIFEXITED(child.status)) << ending(child);
        EXPECT_EQ(child.report.find("escaped its message handler"), std::string::npos) << child.report;
        if (child.report.starts_with("exit 1\n")) {
            ++said;
            EXPECT_NE(child.report.find("out of memory while the session ended"), std::string::npos) << child.report;
        } else {
            EXPECT_EQ(child.report.find("Out of memory"), std::string::npos) << child.report;
        }
    }
    EXPECT_GT(said, 0);
}

// A module's load or unload short of memory in the module's own handlers, at each of their first
// allocations and at points spread over the rest: the line runs, or stops the script saying that
// memory ran short. It never says that the module failed to start, refused to go, or let an
// exception escape.
TEST_F(OneFailedAllocationEndToEndTest, AModulesLoadOrUnloadShortOfMemoryIsSaidAsAShortage)
{
    const std::wstring lines[] = {kLoadOfAModule, L".unload KOBAR_InfoUI\n"};
    for (const std::wstring& line : lines) {
        SCOPED_TRACE(toUtf8(line));
        const auto lineFailing = [&](long at) {
            return inChildProcess([&] {
                const size_t from = Transcript::instance().text().size();
                const std::string how = runAlone(line, at);
                return reportOf(how.substr(0, how.find('\n')), std::stol(how.substr(how.find('\n') + 1)), error(),
                                from);
            });
        };
        const ChildRun whole = lineFailing(0);
        ASSERT_TRUE(whole.report.starts_with("exit 0\n")) << whole.report;
        const long total = std::stol(whole.report.substr(whole.report.find('\n') + 1));
        for (long at : FailingAllocations::pointsToFail(total, 16, 48)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            const std::string report = lineFailing(at).report;
            EXPECT_TRUE(report.starts_with("exit 0\n") || report.starts_with("exit 1\n")) << report;
            for (const char* misnamed : {"initialization failed", "it refused", "escaped its message handler"})
                EXPECT_EQ(report.find(misnamed), std::string::npos) << report;
            if (report.starts_with("exit 1\n")) {
                EXPECT_NE(report.find("out of memory: \""), std::string::npos) << report;
            }
        }
        ASSERT_TRUE(run(line)) << error();
    }
}

// A module's globals are made as its library is mapped, where an exception can only end the
// program: no module library, nor a library it brings along, takes memory then. Each is mapped in a
// child process, the first time there.
TEST(ModuleMappingTest, NoModuleTakesMemoryAsItsLibraryIsMapped)
{
    std::vector<fs::path> modules;
    for (const fs::directory_entry& entry : fs::directory_iterator(HostFixture::buildDir() / "app" / "system"))
        if (entry.path().extension() == ".arx" || entry.path().extension() == ".dbx")
            modules.push_back(entry.path());
    ASSERT_FALSE(modules.empty());
    for (const fs::path& module : modules) {
        SCOPED_TRACE(module.filename().string());
        if (::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr)
            GTEST_SKIP() << "mapped already by an earlier test of this process";
        const ChildRun mapped = inChildProcess([&] {
            FailingAllocations::count();
            void* library = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
            FailingAllocations::stop();
            return library == nullptr ? std::string(::dlerror()) : std::to_string(FailingAllocations::counted());
        });
        EXPECT_EQ(mapped.report, "0") << "status " << mapped.status;
    }
}

} // namespace
