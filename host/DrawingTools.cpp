#include "host/DrawingTools.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/LayoutSvgRender.h"
#include "db/dumpDatabase.h"
#include "ed/PlatformClasses.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <memory>
#include <ostream>

namespace {

// The drawing read from its file, as the working database while it lives.
struct OpenDrawing {
    std::unique_ptr<AcDbDatabase> database;
    ~OpenDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

bool readDrawing(OpenDrawing& drawing, const std::filesystem::path& file, std::ostream& err)
{
    registerPlatformClasses();
    drawing.database = std::make_unique<AcDbDatabase>(false, true);
    acdbHostApplicationServices()->setWorkingDatabase(drawing.database.get());
    if (drawing.database->readDwgFile(pathText(file).c_str()) != Acad::eOk) {
        err << "cannot read " << file.string() << ": " << toUtf8(drawing.database->lastFileError()) << "\n";
        return false;
    }
    return true;
}

} // namespace

int dumpDrawing(const std::filesystem::path& file, std::ostream& out, std::ostream& err)
{
    OpenDrawing drawing;
    if (!readDrawing(drawing, file, err))
        return 1;
    out << dumpDatabase(drawing.database.get());
    return 0;
}

int renderDrawing(const std::filesystem::path& file, const std::filesystem::path& svg, const std::wstring& layout,
                  std::ostream& err)
{
    OpenDrawing drawing;
    if (!readDrawing(drawing, file, err))
        return 1;
    std::wstring problem;
    const Acad::ErrorStatus status = writeLayoutSvgFile(drawing.database.get(), layout.c_str(), svg, problem);
    if (status == Acad::eKeyNotFound) {
        err << "the drawing has no layout " << toUtf8(layout) << "\n";
        return 1;
    }
    if (status != Acad::eOk) {
        err << "cannot write " << svg.string() << ": " << toUtf8(problem) << "\n";
        return 1;
    }
    return 0;
}
