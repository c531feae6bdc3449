/*
 * Drives the dynamic linker with real modules from the build folder and checks which messages they
 * get, and in what order. A module reports by calling kobarTestRecordMessage in this program,
 * which appends to `received` the message, the module path and the drawing current at that moment;
 * lines the linker prints go to `printed`. The fixture points the shared linker at the test
 * modules, plays two open drawings and unloads everything afterwards. Tests that look only at
 * later messages clear `received` once their module is loaded.
 */
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"
#include "rx/AcRxService.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Received {
    int msg;
    std::wstring runningModule;
    // 1 or 2 inside the drawing visitor, 0 for a message sent outside it.
    int drawing;
};
std::vector<Received> received;
int currentDrawing = 0;

int countMapped(struct dl_phdr_info* info, size_t, void* data)
{
    // Only the file name is compared, so a copy counts whatever folder it was mapped from.
    if (info->dlpi_name != nullptr && fs::path(info->dlpi_name).filename() == "RecordingModule.so")
        ++*static_cast<int*>(data);
    // Zero lets dl_iterate_phdr go on to the next object; any other value would end the walk and
    // leave copies uncounted.
    return 0;
}

// How many copies of the recording module the process has mapped.
int mappedRecordingModules()
{
    int count = 0;
    ::dl_iterate_phdr(countMapped, &count);
    return count;
}

// Two copies of the recording module in folders of their own, removed with the object.
struct TwoModuleFolders {
    explicit TwoModuleFolders(const fs::path& built)
    {
        // mkdtemp writes the folder's final name over the X's, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "kobar-linker-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        for (const char* name : {"a", "b"}) {
            fs::create_directories(root / name);
            fs::copy_file(built / "RecordingModule.so", root / name / "RecordingModule.so");
        }
    }
    ~TwoModuleFolders() { fs::remove_all(root); }
    std::wstring module(const char* folder) const
    {
        // wchar_t has 32 bits on Linux, so each UTF-32 code point becomes one wide character.
        std::u32string text = (root / folder / "RecordingModule.so").u32string();
        return std::wstring(text.begin(), text.end());
    }
    fs::path root;
};

} // namespace

// The test modules report here (the test program exports its symbols to the modules it loads).
extern "C" void kobarTestRecordMessage(int msg, const wchar_t* runningModulePath)
{
    received.push_back({msg, runningModulePath, currentDrawing});
}

class DynamicLinkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("KOBAR_BUILD_DIR");
        ASSERT_NE(build, nullptr) << "KOBAR_BUILD_DIR names the build folder";
        folder = fs::path(build) / "tests" / "modules";
        linker = acrxDynamicLinker;
        linker->setModuleFolder(folder);
        linker->setMessageSink([this](const std::wstring& line) { printed.push_back(line); });
        // Two open drawings, numbered 1 and 2 while each is current.
        linker->setDrawingVisitor([](const std::function<void()>& perDrawing) {
            for (int drawing : {1, 2}) {
                currentDrawing = drawing;
                perDrawing();
            }
            // Back to no drawing, or the next message outside a visit would be recorded under
            // drawing 2.
            currentDrawing = 0;
        });
        // The list is global, so it still holds what modules reported while the previous test's
        // TearDown unloaded them.
        received.clear();
    }
    void TearDown() override
    {
        // Unloading comes first because the modules' unload messages still need the visitor. The
        // sink captures this fixture, so it must be taken off the linker, which outlives the
        // fixture, before the fixture is destroyed.
        linker->unloadAll();
        linker->setDrawingVisitor(nullptr);
        linker->setMessageSink(nullptr);
    }
    std::wstring modulePath(const char* file) const
    {
        std::u32string text = (folder / file).u32string();
        return std::wstring(text.begin(), text.end());
    }

    fs::path folder;
    AcRxDynamicLinker* linker = nullptr;
    std::vector<std::wstring> printed;
};

TEST_F(DynamicLinkerTest, IsTheSystemRegistryEntry)
{
    EXPECT_EQ(acrxSysRegistry()->at(L"DynamicLinker"), linker);
}

TEST_F(DynamicLinkerTest, LoadSendsInitThenLoadDrawingPerOpenDrawingWithTheModuleRunning)
{
    // The name is in lower case and has no extension, yet has to lead to RecordingModule.so.
    ASSERT_TRUE(acrxLoadModule(L"recordingmodule", false));
    const std::wstring path = modulePath("RecordingModule.so");
    // One kInitAppMsg, then one kLoadDwgMsg for each of the two drawings, makes three.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].msg, AcRx::kInitAppMsg);
    EXPECT_EQ(received[1].msg, AcRx::kLoadDwgMsg);
    EXPECT_EQ(received[1].drawing, 1);
    EXPECT_EQ(received[2].msg, AcRx::kLoadDwgMsg);
    EXPECT_EQ(received[2].drawing, 2);
    for (const Received& r : received)
        EXPECT_EQ(r.runningModule, path);
    // The running module is set only while a message is being handled; after the load it is empty
    // again.
    EXPECT_EQ(linker->runningModulePath(), L"");
    EXPECT_TRUE(linker->isAppMDIAware(L"RecordingModule"));
    EXPECT_EQ(linker->loadedModules(), std::vector<std::wstring>{L"RecordingModule.so"});
}

TEST_F(DynamicLinkerTest, FindsAModuleByAnySpellingOfItsName)
{
    // Case and extension both differ from the file on disk; the copy below differs in its
    // separators too.
    const std::wstring windowsStyle = modulePath("RECORDINGMODULE.dbx");
    std::wstring backslashed = windowsStyle;
    std::replace(backslashed.begin(), backslashed.end(), L'/', L'\\');
    for (const std::wstring& name : {std::wstring(L"RecordingModule.so"), std::wstring(L"RECORDINGMODULE.arx"),
                                     windowsStyle, backslashed}) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_EQ(linker->findModule(name), folder / "RecordingModule.so");
    }
    EXPECT_TRUE(linker->findModule(L"NoSuchModule").empty());
}

TEST_F(DynamicLinkerTest, LoadingTwiceInitialisesOnce)
{
    ASSERT_TRUE(acrxLoadModule(L"RecordingModule", false));
    received.clear();
    // The second load counts as a success but sends the module nothing. The first was asked with
    // false and printed nothing, so the single line in `printed` comes from this call.
    EXPECT_TRUE(acrxLoadModule(L"RecordingModule.so", true));
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], L"RecordingModule.so is already loaded.");
}

TEST_F(DynamicLinkerTest, AModuleOfALoadedNameIsNotLoadedAgainFromAnotherFolder)
{
    const TwoModuleFolders folders(folder);
    ASSERT_TRUE(acrxLoadModule(folders.module("a").c_str(), false));
    received.clear();
    // The path is another one but the file name is already loaded: the call succeeds, no message
    // is sent, and the copy in b is never mapped beside the one in a.
    EXPECT_TRUE(linker->loadModule(folders.module("b").c_str(), true));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(printed, std::vector<std::wstring>{L"RecordingModule.so is already loaded."});
    EXPECT_EQ(mappedRecordingModules(), 1);
}

TEST_F(DynamicLinkerTest, ALibraryMappedAlreadyBecomesTheModuleOfTheFolderItIsLoadedFrom)
{
    // As a module's dependency, or a module whose code stays mapped after its unload.
    const TwoModuleFolders folders(folder);
    // This handle belongs to the test, so the copy in a stays mapped until the dlclose below,
    // whatever the linker does.
    void* dependency = ::dlopen((folders.root / "a" / "RecordingModule.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(dependency, nullptr);
    ASSERT_TRUE(acrxLoadModule(folders.module("b").c_str(), false));
    EXPECT_EQ(mappedRecordingModules(), 1);
    ASSERT_FALSE(received.empty());
    // Only the copy in a is mapped, yet the module goes by the path it was asked for, in b.
    EXPECT_EQ(received[0].runningModule, folders.module("b"));
    linker->unloadAll();
    ::dlclose(dependency);
    // The linker's hold and the test's own handle are both gone, so nothing keeps the library
    // mapped.
    EXPECT_EQ(mappedRecordingModules(), 0);
}

TEST_F(DynamicLinkerTest, AnUnlockedModuleUnloadsWithUnloadDrawingThenUnloadApp)
{
    ASSERT_TRUE(acrxLoadModule(L"RecordingModule", false));
    received.clear();
    ASSERT_TRUE(acrxUnloadModule(L"RecordingModule"));
    // The reverse of loading: both drawings are told first, the application message comes last.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].msg, AcRx::kUnloadDwgMsg);
    EXPECT_EQ(received[1].msg, AcRx::kUnloadDwgMsg);
    EXPECT_EQ(received[2].msg, AcRx::kUnloadAppMsg);
    EXPECT_TRUE(linker->loadedModules().empty());
}

TEST_F(DynamicLinkerTest, ALockedModuleRefusesToUnload)
{
    ASSERT_TRUE(acrxLoadModule(L"LockedModule", false));
    EXPECT_TRUE(linker->isApplicationLocked(L"LockedModule"));
    received.clear();
    // The refusal comes before any message, so the module never starts to tear itself down and
    // stays in the list.
    EXPECT_FALSE(linker->unloadModule(L"LockedModule", true));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(linker->lastError(), L"Unable to unload LockedModule.so: it is locked.");
    EXPECT_EQ(printed, std::vector<std::wstring>{linker->lastError()});
    EXPECT_EQ(linker->loadedModules().size(), 1u);
}

TEST_F(DynamicLinkerTest, AMissingModuleFailsWithItsName)
{
    EXPECT_FALSE(acrxLoadModule(L"KOBAR_Missing.arx", true));
    // The text repeats the name as it was asked for, .arx included, since there is no file to take
    // a name from.
    EXPECT_EQ(linker->lastError(), L"Unable to load KOBAR_Missing.arx: no such module.");
    EXPECT_EQ(printed, std::vector<std::wstring>{linker->lastError()});
}

TEST_F(DynamicLinkerTest, ServiceRegistrationKeepsTheFirstService)
{
    AcRxService first;
    AcRxService second;
    EXPECT_EQ(linker->registerService(L"TESTSERVICE", &first), &first);
    // The caller gets the service already registered under the name and can tell from it that its
    // own was not taken.
    EXPECT_EQ(linker->registerService(L"TESTSERVICE", &second), &first);
    EXPECT_EQ(acrxServiceDictionary->at(L"TESTSERVICE"), &first);
    // Both services are locals of this test, so the shared dictionary must not keep a pointer to
    // one after it returns.
    acrxServiceDictionary->remove(L"TESTSERVICE");
}
