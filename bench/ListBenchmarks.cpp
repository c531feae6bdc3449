// The lists placed in a building detailed by command (BuildingScript.h) of 500 (and 1 000)
// positions with as many welded meshes. BENDINGLIST, STEELBARLIST and MESHLIST are timed step by
// step as the user meets them: the dialog's Insert until the list hangs at the cursor, the list
// shown there, each move of the cursor, the click that places it until the command has ended, its
// U, and Escape at the drag until the command is taken back. Then, with a bending schedule of every
// position placed, the recount of the schedules when a plot starts (PLOT in model space, which is
// refused once the recount has run) and CHANGEPOS of one position's diameter with its schedule
// recount, beside the same command before the schedule was placed. Every figure is the CPU time of the benchmark's thread.
#include "BenchSession.h"
#include "BuildingScript.h"
#include "ModuleSession.h"

#include "ed/AcEdInputPointManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace BuildingScript;

// Moves of the cursor in one drag.
constexpr int kCursorMoves = 20;
// Far from the building, so that no list lies over anything the commands pick.
constexpr double kListX = -100000.0;

// The CPU time of the thread when the list began to hang at the cursor and when the click (or
// Escape) ended the drag.
class DragClock : public AcEdInputContextReactor {
public:
    DragClock() { currentInputPointManager()->addInputContextReactor(this); }
    ~DragClock() override
    {
        if (AcEdInputPointManager* manager = currentInputPointManager())
            manager->removeInputContextReactor(this);
    }
    void beginDragSequence(const ACHAR*) override { began = threadCpuSeconds(); }
    void endDragSequence(Acad::PromptStatus, const AcGePoint3d&, const AcGePoint3d&) override
    {
        ended = threadCpuSeconds();
    }
    double began = 0.0;
    double ended = 0.0;
};

struct ListDrawing {
    std::unique_ptr<HostSession> session;
    std::unique_ptr<DragClock> clock;
    int positions = 0;
};
ListDrawing drawing;

HostSession& listDrawing(int positions)
{
    if (drawing.positions == positions)
        return *drawing.session;
    drawing.clock.reset();
    drawing.session.reset();
    drawing.session = startWithCommandModules();
    drawing.positions = positions;
    for (const wchar_t* module : {L"KOBAR_ObjectsTest", L"KOBAR_ListUI"})
        drawing.session->loadModule(module);
    std::wstring script;
    for (int i = 0; i < positions; ++i) {
        for (const std::wstring& command : positionCommands(i))
            script += command;
        // A mesh of a length of its own below the building.
        script += L"TESTMESH\nQ\n257A\n" + std::to_wstring(2000 + 10 * i) + L"\n2300\n1\n4.12\n" +
                  std::to_wstring((i % 50) * 8000) + L"," + std::to_wstring(-20000 - (i / 50) * 3000) + L"\n";
    }
    if (!runScript(*drawing.session, script))
        std::abort();
    drawing.clock = std::make_unique<DragClock>();
    return *drawing.session;
}

std::wstring cursorMoves()
{
    std::wstring moves;
    for (int i = 0; i < kCursorMoves; ++i)
        moves += L"cursor " + std::to_wstring(kListX + 100.0 * i) + L"," + std::to_wstring(50.0 * i) + L"\n";
    return moves;
}

// start answers the command up to its drag: the dialog (if it has one), nothing for MESHLIST. Each
// iteration places the list twice, taken back with U: once clicked at once (the list shown when the
// drag begins and where it is clicked), once after the cursor's moves, which cost the difference.
void timePlacing(benchmark::State& state, const std::wstring& start)
{
    HostSession& session = listDrawing(static_cast<int>(state.range(0)));
    DragClock& clock = *drawing.clock;
    double insert = 0.0, show = 0.0, move = 0.0, place = 0.0, undo = 0.0, cancel = 0.0;
    const std::wstring click = std::to_wstring(kListX) + L",0\n";
    for (auto _ : state) {
        const double began = threadCpuSeconds();
        cpuMilliseconds(state, session, start + click);
        const double ended = threadCpuSeconds();
        insert += (clock.began - began) * 1000.0;
        // Shown when the drag begins and once more where it is clicked, as at a move.
        const double clicked = (clock.ended - clock.began) * 1000.0;
        place += (ended - clock.ended) * 1000.0;
        undo += cpuMilliseconds(state, session, L"U\n");
        cpuMilliseconds(state, session, start + cursorMoves() + click);
        const double oneMove = ((clock.ended - clock.began) * 1000.0 - clicked) / kCursorMoves;
        move += oneMove;
        show += clicked - oneMove;
        cpuMilliseconds(state, session, L"U\n");
        cpuMilliseconds(state, session, start + L"*CANCEL*\n");
        cancel += (threadCpuSeconds() - clock.ended) * 1000.0;
        state.SetIterationTime(ended - began);
    }
    const auto average = [&](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    state.counters["insert_ms"] = average(insert);
    state.counters["show_ms"] = average(show);
    state.counters["move_ms"] = average(move);
    state.counters["place_ms"] = average(place);
    state.counters["u_ms"] = average(undo);
    state.counters["cancel_ms"] = average(cancel);
}

const std::wstring kListDialogInsert = L"dialog 110\nclick 240\nok\n";

void BM_BendingList(benchmark::State& state)
{
    timePlacing(state, L"_BENDINGLIST\n" + kListDialogInsert);
}

void BM_SteelbarList(benchmark::State& state)
{
    timePlacing(state, L"_STEELBARLIST\n" + kListDialogInsert);
}

void BM_MeshList(benchmark::State& state)
{
    timePlacing(state, L"_MESHLIST\n");
}

// CHANGEPOS of the middle position's diameter, taken back untimed.
void timeChangePosition(benchmark::State& state)
{
    HostSession& session = listDrawing(static_cast<int>(state.range(0)));
    const Cell middle = cellOf(drawing.positions / 2);
    const std::wstring change =
        L"_CHANGEPOS\npick " + middle(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\nok\n";
    double total = 0.0;
    for (auto _ : state) {
        const double milliseconds = cpuMilliseconds(state, session, change);
        total += milliseconds;
        state.SetIterationTime(milliseconds / 1000.0);
        cpuMilliseconds(state, session, L"U\n");
    }
    state.counters["cpu_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void BM_ChangePositionWithoutSchedule(benchmark::State& state)
{
    timeChangePosition(state);
}

void BM_PlaceSchedule(benchmark::State& state)
{
    HostSession& session = listDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(cpuMilliseconds(state, session, L"_BENDINGLIST\n" + kListDialogInsert +
                                                                   std::to_wstring(kListX) + L",0\n") /
                               1000.0);
}

void BM_ChangePositionWithSchedule(benchmark::State& state)
{
    timeChangePosition(state);
}

void BM_RecountAtPlot(benchmark::State& state)
{
    HostSession& session = listDrawing(static_cast<int>(state.range(0)));
    double total = 0.0;
    for (auto _ : state) {
        // The model has no page set-up, so the plot itself fails at once: what is timed is the recount.
        const double before = threadCpuSeconds();
        runScript(session, L"PLOT\n");
        const double milliseconds = (threadCpuSeconds() - before) * 1000.0;
        total += milliseconds;
        state.SetIterationTime(milliseconds / 1000.0);
    }
    state.counters["cpu_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

} // namespace

// Each size is built once and measured in this order: the schedule placed by BM_PlaceSchedule
// stays for the benchmarks after it.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int positions : {500, 1000}) {
        auto add = [&](const char* name, void (*function)(benchmark::State&), int iterations) {
            registerSelfTimed(name, function, positions, iterations);
        };
        add("BM_BendingList", BM_BendingList, 5);
        add("BM_SteelbarList", BM_SteelbarList, 5);
        add("BM_MeshList", BM_MeshList, 5);
        add("BM_ChangePositionWithoutSchedule", BM_ChangePositionWithoutSchedule, 5);
        add("BM_PlaceSchedule", BM_PlaceSchedule, 1);
        add("BM_ChangePositionWithSchedule", BM_ChangePositionWithSchedule, 5);
        add("BM_RecountAtPlot", BM_RecountAtPlot, 5);
    }
    benchmark::RunSpecifiedBenchmarks();
    drawing.clock.reset();
    drawing.session.reset();
    benchmark::Shutdown();
    return 0;
}
