// The scale module in a host session with the data and object modules: SCALING giving 10 000 and
// 20 000 selected texts a new scale, a drawing space taking 5 000 and 10 000 texts as members and
// sizing them for its scale, the same members given up again or erased, and a trivial command in
// drawings of 20 000 and 40 000 polylines.
#include "BenchSession.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbText.h"
#include "db/resbuf.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

const ModuleAppFolder& appFolder()
{
    static const ModuleAppFolder folder(KOBAR_APP_DIR, {KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_SCALE_MODULE});
    return folder;
}

std::unique_ptr<HostSession> startScale()
{
    auto session = startSession(appFolder().root());
    for (const wchar_t* module : {L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ScaleUI"})
        session->loadModule(module);
    return session;
}

// Texts sized for 1:50 in millimetres, as the system's text commands write them, in a row far
// from the drawing space of the script below.
void appendScaledTexts(int count)
{
    acdbRegApp(L"QZTR_Itext");
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> model(database->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    resbuf* items = acutBuildList(1001, L"QZTR_Itext", 1071, 50, 1071, 1, 1000, L"0", 0);
    for (int i = 0; i < count; ++i) {
        auto* text = new AcDbText(AcGePoint3d(100000.0 + 10.0 * i, 100000.0, 0.0), L"A", AcDbObjectId::kNull, 2.5);
        text->setXData(items);
        model->appendAcDbEntity(text);
        text->close();
    }
    acutRelRb(items);
}

double millisecondsOf(HostSession& session, const std::wstring& script, benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    if (!runScript(session, script))
        state.SkipWithError("the script failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs the preparation untimed, then the script timed, in a new session each iteration.
template <class Prepare> void timeInSession(benchmark::State& state, Prepare prepare, const std::wstring& script)
{
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = startScale();
        prepare(*session);
        state.ResumeTiming();
        total += millisecondsOf(*session, script, state);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["script_ms"] = total / static_cast<double>(state.iterations());
}

void BM_ScalingAssignToSelection(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    timeInSession(
        state, [count](HostSession&) { appendScaledTexts(count); },
        L"_SCALING\ndialog 111\nchoose 207 1 : 100\nclick 213\ncancel\nall\n\n");
}

// A crossing window round that many texts of appendScaledTexts.
std::wstring textsWindow(int count)
{
    return L"crossing 99000,99000 " + std::to_wstring(100000 + 10 * count) + L",100100\n\n";
}

// A drawing space at 1 : 100, far from the texts.
const wchar_t* const kNewDrawSpace =
    L"PLINE\n0,0\n2000,0\n2000,1000\n0,1000\n\n_DRAWSPACE\n1000,0\n\n\ndialog 110\nchoose 207 1 : 100\nok\n";

// The drawing space takes that many texts as members.
std::wstring addMembers(int count)
{
    return L"_DRAWSPACE\n1000,0\ndialog 110\nclick 214\nok\n" + textsWindow(count);
}

// The script timed, in a drawing of that many texts and a drawing space made untimed by the
// script given.
void timeWithTexts(benchmark::State& state, const std::wstring& prepare, const std::wstring& script)
{
    const int count = static_cast<int>(state.range(0));
    timeInSession(
        state,
        [count, &prepare](HostSession& session) {
            appendScaledTexts(count);
            if (!runScript(session, prepare))
                std::abort();
        },
        script);
}

void BM_DrawSpaceAddsAndSizesMembers(benchmark::State& state)
{
    timeWithTexts(state, kNewDrawSpace, addMembers(static_cast<int>(state.range(0))));
}

// The members the drawing space took untimed are given up again, or erased.
void BM_DrawSpaceRemovesMembers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    timeWithTexts(state, kNewDrawSpace + addMembers(count),
                  L"_DRAWSPACE\n1000,0\ndialog 110\nclick 215\nok\n" + textsWindow(count));
}

void BM_EraseDrawSpaceMembers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    timeWithTexts(state, kNewDrawSpace + addMembers(count), L"ERASE\n" + textsWindow(count));
}

void BM_TrivialCommandWithTheModule(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    timeInSession(
        state, [count](HostSession&) { appendPolylines(count); }, L"_SETVAR\nCMDECHO\n1\n");
}

} // namespace

BENCHMARK(BM_ScalingAssignToSelection)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DrawSpaceAddsAndSizesMembers)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DrawSpaceRemovesMembers)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EraseDrawSpaceMembers)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TrivialCommandWithTheModule)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
