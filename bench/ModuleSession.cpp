#include "ModuleSession.h"

#include <initializer_list>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A copy of the built application folder with the modules in its "system" folder, as the loader
// finds them; removed at the end.
class AppFolder {
public:
    AppFolder() : root_(fs::temp_directory_path() / ("kobar-module-bench-" + std::to_string(getpid())))
    {
        fs::remove_all(root_);
        fs::copy(KOBAR_APP_DIR, root_, fs::copy_options::recursive);
        for (const char* module : {KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE})
            fs::copy_file(module, root_ / "system" / fs::path(module).filename(), fs::copy_options::overwrite_existing);
    }
    ~AppFolder() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

} // namespace

namespace {

std::unique_ptr<HostSession> startLoading(std::initializer_list<const wchar_t*> modules)
{
    static AppFolder folder;
    auto session = startSession(folder.root());
    for (const wchar_t* module : modules)
        session->loadModule(module);
    return session;
}

} // namespace

std::unique_ptr<HostSession> startWithModules()
{
    return startLoading({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
}

std::unique_ptr<HostSession> startWithCommandModules()
{
    return startLoading({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_CreateUI", L"KOBAR_PlaceUI", L"KOBAR_DescrUI"});
}
