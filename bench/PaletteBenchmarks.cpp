// The property palette in a drawing of 40 000 entities (13 333 height marks with a linked height
// point each and as many coordinate points, in ten lists) and 200 text styles, with the palette
// module loaded: the palette of one height mark shown, and one of its values set. Each reads and
// changes the one mark it is asked about (the text-style list walks the style table, not the
// drawing). The drawing is built once, untimed.
#include "ModuleSession.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbTextStyleTableRecord.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMarks = 13333;
constexpr int kTextStyles = 200;

struct PaletteDrawing {
    std::unique_ptr<HostSession> session;
    std::wstring selectMark;
};

void addTextStyles()
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbTextStyleTable> table(database->textStyleTableId(), AcDb::kForWrite);
    for (int i = 1; i < kTextStyles; ++i) {
        auto* style = new AcDbTextStyleTableRecord();
        style->setName((L"Stil" + std::to_wstring(i)).c_str());
        if (table->add(style) != Acad::eOk)
            delete style;
        else
            style->close();
    }
}

PaletteDrawing& paletteDrawing()
{
    static PaletteDrawing drawing;
    if (drawing.session)
        return drawing;
    drawing.session = startWithModules();
    drawing.session->loadModule(L"KOBAR_FormworkPM");
    runScript(*drawing.session, L"TESTANNOTATIONS\n" + std::to_wstring(kMarks) + L"\nTESTHKOTE\n0,0\n0,-1000\n0\n3\n");
    addTextStyles();
    const std::wstring lines = drawing.session->transcript();
    const std::wstring marker = L"Height mark ";
    const size_t at = lines.rfind(marker);
    const size_t from = at + marker.size();
    drawing.selectMark = L".select handles " + lines.substr(from, lines.find(L' ', from) - from) + L"\n";
    return drawing;
}

void BM_PaletteShowHeightMark(benchmark::State& state)
{
    PaletteDrawing& drawing = paletteDrawing();
    for (auto _ : state)
        if (!runScript(*drawing.session, drawing.selectMark + L".palette\n"))
            state.SkipWithError("the palette failed");
}

// Each set changes the value: the symbol type goes back and forth.
void BM_PaletteSetHeightMarkValue(benchmark::State& state)
{
    PaletteDrawing& drawing = paletteDrawing();
    int type = 2;
    for (auto _ : state) {
        type = type == 2 ? 4 : 2;
        if (!runScript(*drawing.session, drawing.selectMark + L".property Typ Symbol=" + std::to_wstring(type) + L"\n"))
            state.SkipWithError("the set failed");
    }
}

void BM_PaletteSetHeightMarkTextStyle(benchmark::State& state)
{
    PaletteDrawing& drawing = paletteDrawing();
    int style = 1;
    for (auto _ : state) {
        style = style == 1 ? kTextStyles - 1 : 1;
        if (!runScript(*drawing.session, drawing.selectMark + L".property Textstil=Stil" + std::to_wstring(style) + L"\n"))
            state.SkipWithError("the set failed");
    }
}

BENCHMARK(BM_PaletteShowHeightMark)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaletteSetHeightMarkValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaletteSetHeightMarkTextStyle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
