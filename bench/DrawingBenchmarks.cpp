// Save, open and a full regeneration of a model space of lightweight polylines of 10 vertices,
// at 100 000 and 200 000 polylines (the second shows whether the cost grows linearly); beside the
// open, the least any reader of the file does: walk its records and read each polyline's fields
// into plain structs.
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/DrawingReader.h"
#include "db/FileBytes.h"
#include "gi/PrimitiveRecorder.h"
#include "win/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace {
constexpr int kVertices = 10;

// The process id keeps two runs at the same time from overwriting each other's files. Within one
// run the same count gives the same path, which is how the benchmarks and the cleanup in main find
// the saved file again.
std::filesystem::path drawingPath(int polylines)
{
    return std::filesystem::temp_directory_path() /
           ("kobar-bench-" + std::to_string(getpid()) + "-" + std::to_string(polylines) + ".kdw");
}

// Polyline i covers x from 10i to 10i + 9 and zigzags between y 0 and 5, so polyline 3 runs from x
// 30 to 39 and no two overlap. Model space stays open for write until the function returns, and is
// closed before the caller gets the database.
std::unique_ptr<AcDbDatabase> makeDrawing(int polylines)
{
    auto database = std::make_unique<AcDbDatabase>();
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForWrite);
    for (int i = 0; i < polylines; ++i) {
        auto* polyline = new AcDbPolyline();
        for (int v = 0; v < kVertices; ++v)
            polyline->addVertexAt(static_cast<unsigned>(v), AcGePoint2d(i * 10.0 + v, (v % 2) * 5.0));
        // Appending hands the polyline to the database, so it is closed here and not deleted.
        modelSpace->appendAcDbEntity(polyline);
        polyline->close();
    }
    return database;
}

// One drawing per size, built once and saved once, shared by the benchmarks.
AcDbDatabase& drawing(int polylines)
{
    static std::map<int, std::unique_ptr<AcDbDatabase>> drawings;
    std::unique_ptr<AcDbDatabase>& slot = drawings[polylines];
    // Looking up a new size puts a null pointer into the map, so null means not built yet. As slot
    // is a reference, the assignment fills the map's own entry, and later calls return that
    // database.
    if (!slot) {
        slot = makeDrawing(polylines);
        slot->saveAs(fromUtf8(drawingPath(polylines).string()).c_str());
    }
    return *slot;
}

// The lookup before the loop has already saved the file once, so each timed save writes over an
// existing file.
void BM_SaveDrawing(benchmark::State& state)
{
    AcDbDatabase& database = drawing(static_cast<int>(state.range(0)));
    std::wstring path = fromUtf8(drawingPath(static_cast<int>(state.range(0))).string());
    for (auto _ : state)
        if (database.saveAs(path.c_str()) != Acad::eOk)
            state.SkipWithError("save failed");
}

// The open and the parse each start from a heap given back to the system, as a session that opens
// a drawing finds it, and neither counts the freeing of what it read.
void startFromGivenBackHeap(benchmark::State& state)
{
    state.PauseTiming();
    // Without this, memory freed by the previous iteration would be reused, and later iterations
    // would be spared the page faults of the first.
    malloc_trim(0);
    state.ResumeTiming();
}

// Works on an owning pointer, here to a database or to a vector of polylines. The pointer is empty
// afterwards, so its destructor at the end of the iteration has nothing left to free in timed
// code.
template <class Read> void letGoUntimed(benchmark::State& state, Read& read)
{
    state.PauseTiming();
    read.reset();
    state.ResumeTiming();
}

void BM_OpenDrawing(benchmark::State& state)
{
    // Called only so that the file exists before the loop; the database it returns is not used.
    drawing(static_cast<int>(state.range(0)));
    std::wstring path = fromUtf8(drawingPath(static_cast<int>(state.range(0))).string());
    for (auto _ : state) {
        startFromGivenBackHeap(state);
        // False leaves out the default drawing, as readDwgFile needs a database without one.
        auto database = std::make_unique<AcDbDatabase>(false);
        if (database->readDwgFile(path.c_str()) != Acad::eOk)
            state.SkipWithError("open failed");
        letGoUntimed(state, database);
    }
}

// A polyline as a minimal reader keeps it.
struct PlainVertex {
    // Five doubles without padding, 40 bytes, in the order of the file: readPolyline copies a
    // vertex whole, so adding or reordering a member breaks the reading.
    double x, y, bulge, startWidth, endWidth;
};
struct PlainPolyline {
    Adesk::UInt64 handle = 0, owner = 0, layer = 0, linetype = 0;
    Adesk::UInt8 colorMethod = 0, red = 0, green = 0, blue = 0, visibility = 0;
    Adesk::UInt16 colorIndex = 0, version = 0;
    double linetypeScale = 0.0, elevation = 0.0, constantWidth = 0.0;
    Adesk::Int16 lineWeight = 0;
    double normal[3] = {};
    bool closed = false;
    std::vector<PlainVertex> vertices;
};

// Reads the file's little-endian fields in order, unchecked: the file is the one just saved.
class Cursor {
public:
    // The cursor only borrows the bytes; the buffer must outlive it.
    explicit Cursor(const Adesk::UInt8* at) : at_(at) {}
    // T must be trivially copyable. The copy goes through memcpy because fields follow each other
    // unpadded, so a double may start at an address not aligned for it.
    template <class T> T next()
    {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    void skip(std::size_t bytes) { at_ += bytes; }
    // The length is read first, which moves past its own four bytes, then that many bytes are
    // skipped: a text of length 5 moves the cursor by 9.
    void skipText() { skip(next<Adesk::UInt32>()); }
    const Adesk::UInt8* at() const { return at_; }

private:
    const Adesk::UInt8* at_;
};

// The fields of a polyline's record, from the object's base fields on (its drawing has no
// reactors, xdata or colour names).
void readPolyline(Cursor& cursor, PlainPolyline& polyline)
{
    // A count of 8-byte items, the items, then 8 more bytes: a count of 2 skips 24 bytes after the
    // count itself. The four bytes read next are dropped. The reads below must keep the file's
    // order, as each one starts where the last ended.
    cursor.skip(8 * cursor.next<Adesk::UInt32>() + 8);
    cursor.next<Adesk::UInt32>();
    polyline.layer = cursor.next<Adesk::UInt64>();
    polyline.linetype = cursor.next<Adesk::UInt64>();
    polyline.colorMethod = cursor.next<Adesk::UInt8>();
    polyline.colorIndex = cursor.next<Adesk::UInt16>();
    polyline.red = cursor.next<Adesk::UInt8>();
    polyline.green = cursor.next<Adesk::UInt8>();
    polyline.blue = cursor.next<Adesk::UInt8>();
    polyline.linetypeScale = cursor.next<double>();
    polyline.lineWeight = cursor.next<Adesk::Int16>();
    polyline.visibility = cursor.next<Adesk::UInt8>();
    polyline.version = cursor.next<Adesk::UInt16>();
    polyline.vertices.resize(cursor.next<Adesk::UInt32>());
    for (PlainVertex& vertex : polyline.vertices)
        vertex = cursor.next<PlainVertex>();
    // Read as a byte and compared, since copying a value other than 0 or 1 into a bool would be
    // undefined.
    polyline.closed = cursor.next<Adesk::UInt8>() != 0;
    polyline.elevation = cursor.next<double>();
    for (double& value : polyline.normal)
        value = cursor.next<double>();
    polyline.constantWidth = cursor.next<double>();
}

// The polylines of a drawing file, read as plainly as its layout allows (DrawingFileFormat.h).
std::vector<PlainPolyline> parsePolylines(const FileBytes& file)
{
    Cursor cursor(file.data());
    cursor.skip(sizeof(Adesk::UInt64) + sizeof(Adesk::UInt32));
    for (Adesk::UInt32 variables = cursor.next<Adesk::UInt32>(); variables > 0; --variables) {
        cursor.skipText();
        cursor.skip(1);
        cursor.skipText();
    }
    cursor.skip(8 * cursor.next<Adesk::UInt32>() + 8);
    // One entry per class in file order, because records name their class by its index in this
    // list.
    std::vector<bool> isPolyline;
    for (Adesk::UInt32 classes = cursor.next<Adesk::UInt32>(); classes > 0; --classes) {
        const Adesk::UInt32 nameLength = cursor.next<Adesk::UInt32>();
        // The length is compared first, so a longer name that merely begins with these 12
        // characters does not match.
        isPolyline.push_back(nameLength == 12 && std::memcmp(cursor.at(), "AcDbPolyline", 12) == 0);
        cursor.skip(nameLength);
        for (int text = 0; text < 3; ++text)
            cursor.skipText();
        cursor.skip(13);
    }
    std::vector<PlainPolyline> polylines;
    const Adesk::UInt32 records = cursor.next<Adesk::UInt32>();
    // The count covers records of every class, so it is an upper bound and the vector never
    // reallocates while it grows.
    polylines.reserve(records);
    for (Adesk::UInt32 i = 0; i < records; ++i) {
        const Adesk::UInt32 classIndex = cursor.next<Adesk::UInt32>();
        const auto handle = cursor.next<Adesk::UInt64>();
        const auto owner = cursor.next<Adesk::UInt64>();
        const Adesk::UInt32 length = cursor.next<Adesk::UInt32>();
        // Taken before the fields are read, so that the cursor lands on the record's end whether
        // the record was read, read in part or passed over.
        const Adesk::UInt8* end = cursor.at() + length;
        if (isPolyline[classIndex]) {
            PlainPolyline& polyline = polylines.emplace_back();
            polyline.handle = handle;
            polyline.owner = owner;
            readPolyline(cursor, polyline);
        }
        cursor = Cursor(end);
        // A text follows each record and is not counted in its length.
        cursor.skipText();
    }
    return polylines;
}

// Reading the file is timed together with the parse, so that the result compares with
// BM_OpenDrawing.
void BM_ParseDrawing(benchmark::State& state)
{
    const int polylines = static_cast<int>(state.range(0));
    drawing(polylines);
    std::wstring problem;
    for (auto _ : state) {
        startFromGivenBackHeap(state);
        FileBytes file;
        if (file.read(drawingPath(polylines), problem, DrawingReader::checkOpening) != Acad::eOk) {
            state.SkipWithError("the file cannot be read");
            // Leaves before the parse, since the cursor would walk a buffer that was never filled.
            return;
        }
        auto read = std::make_unique<std::vector<PlainPolyline>>(parsePolylines(file));
        if (static_cast<int>(read->size()) != polylines)
            state.SkipWithError("the file holds another number of polylines");
        benchmark::DoNotOptimize(read->data());
        letGoUntimed(state, read);
    }
}

void BM_RegenModelSpace(benchmark::State& state)
{
    AcDbDatabase& database = drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // New in each iteration, so that primitives do not pile up from one regeneration to the
        // next.
        PrimitiveRecorder recorder;
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database.rootObjectId(AcDbDatabase::kModelSpace),
                                                           AcDb::kForRead);
        AcDbBlockTableRecordIterator* iterator = nullptr;
        modelSpace->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            AcDbEntity* entity = nullptr;
            // An entity that cannot be opened is passed over; continue still steps the iterator.
            if (iterator->getEntity(entity, AcDb::kForRead) != Acad::eOk)
                continue;
            recorder.draw(entity);
            entity->close();
        }
        // newIterator leaves the iterator to its caller to delete.
        delete iterator;
        benchmark::DoNotOptimize(recorder.primitives().size());
    }
}

// The sizes are repeated in main's cleanup; one added here must be added there, or its files stay
// in the temporary folder.
void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
}
} // namespace

BENCHMARK(BM_SaveDrawing)->Apply(sizes);
BENCHMARK(BM_OpenDrawing)->Apply(sizes);
BENCHMARK(BM_ParseDrawing)->Apply(sizes);
BENCHMARK(BM_RegenModelSpace)->Apply(sizes);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removing a file that does not exist is no error, so this also works when a filter kept some
    // sizes from being built.
    for (int polylines : {100000, 200000}) {
        std::filesystem::path path = drawingPath(polylines);
        std::filesystem::remove(path);
        // replace_extension changes path itself, so the drawing has to be removed first.
        std::filesystem::remove(path.replace_extension(".bak"));
    }
    return 0;
}
