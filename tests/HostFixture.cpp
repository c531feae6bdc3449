#include "HostFixture.h"

#include "GoldenFile.h"
#include "PdfReaders.h"
#include "ProgramRun.h"

#include "ed/Transcript.h"
#include "win/Utf8.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// The environment's folder, or the one the build wrote into the test program.
fs::path folder(const char* variable, const char* built)
{
    const char* value = std::getenv(variable);
    return value != nullptr ? fs::path(value) : fs::path(built);
}

} // namespace

fs::path HostFixture::buildDir() { return folder("KOBAR_BUILD_DIR", KOBAR_TEST_BUILD_DIR); }

fs::path HostFixture::sourceDir() { return folder("KOBAR_SOURCE_DIR", KOBAR_TEST_SOURCE_DIR); }

void HostFixture::SetUp()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = buildDir() / "tests" / "work" / (std::string(test->test_suite_name()) + "." + test->name());
    fs::remove_all(work_);
    fs::create_directories(work_);
    profile_ = work_ / "profile";
}

void HostFixture::TearDown() { stop(); }

HostSession& HostFixture::start(const std::vector<std::wstring>& modules, const fs::path& drawing,
                                const fs::path& appFolder)
{
    stop();
    ended_.reset();
    HostSession::Options options;
    options.appFolder = appFolder.empty() ? testAppFolder() : appFolder;
    options.profileFolder = profile_;
    options.modules = modules;
    options.drawing = drawing;
    options.echo = false;
    session_ = std::make_unique<HostSession>(options);
    if (drawing.empty()) {
        EXPECT_TRUE(session_->started()) << toUtf8(session_->error());
    }
    return *session_;
}

bool HostFixture::stop(const std::function<void()>& atItsEnd)
{
    if (!session_)
        return true;
    lastTranscript_ = session_->transcript();
    if (atItsEnd)
        atItsEnd();
    const bool endedWhole = session_->end();
    ended_ = std::move(session_);
    return endedWhole;
}

bool HostFixture::run(const std::wstring& script)
{
    if (!session_)
        start();
    return session_->queueScriptText(script, L"test") && session_->run();
}

std::wstring HostFixture::error() const
{
    if (session_)
        return session_->error();
    return ended_ ? ended_->error() : std::wstring();
}

std::wstring HostFixture::transcript() const { return session_ ? session_->transcript() : lastTranscript_; }

int HostFixture::count(const std::wstring& text) const
{
    const std::wstring all = transcript();
    int n = 0;
    for (size_t at = all.find(text); at != std::wstring::npos; at = all.find(text, at + text.size()))
        ++n;
    return n;
}

int HostFixture::occurrences(const std::string& text, const std::string& what)
{
    int found = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++found;
    return found;
}

std::string HostFixture::contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::wstring HostFixture::wide(const fs::path& path) { return fromUtf8(path.string()); }

int HostFixture::cadhost(const std::vector<std::string>& args, std::string& out)
{
    const ProgramRun run = runProgram(buildDir() / "bin" / "cadhost", args);
    out = run.out + run.err;
    return run.status;
}

long HostFixture::peakKilobytesOfHosts()
{
    rusage children{};
    EXPECT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
    return children.ru_maxrss;
}

int HostFixture::cadhostInWorkFolder(std::vector<std::string> args, std::string& out, const std::string& subfolder)
{
    // The profile named as a user's script names it, relative to the folder the host starts in.
    const fs::path folder = work_ / subfolder;
    args.insert(args.begin(), {"--app", application().string(), "--profile", fs::relative(profile(), folder).string()});
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const int status = cadhost(args, out);
    fs::current_path(previous);
    return status;
}

bool HostFixture::prepareApplication(std::string& problem)
{
    const fs::path app = application();
    fs::create_directories(app);
    fs::copy(buildDir() / "app" / "databases", app / "databases", fs::copy_options::recursive);
    fs::copy(buildDir() / "app" / "support", app / "support", fs::copy_options::recursive);
    fs::copy(buildDir() / "app" / "Template", app / "Template", fs::copy_options::recursive);
    fs::create_directory_symlink(buildDir() / "app" / "system", app / "system");
    for (const char* shipped : {"Plotters", "Plotstyles"})
        fs::create_directory_symlink(buildDir() / "app" / shipped, app / shipped);
    const std::string prepare = pdf_readers::quoted(sourceDir() / "examples" / "prepare-profile.sh") + " " +
                                pdf_readers::quoted(app) + " " + pdf_readers::quoted(profile());
    const pdf_readers::ToolRun prepared = pdf_readers::run(prepare);
    problem = prepared.output;
    return prepared.status == 0;
}

bool HostFixture::registerApplication(int language, std::string& output)
{
    const fs::path built = buildDir() / "app";
    const fs::path system = application() / "system";
    fs::remove(system);
    fs::create_directory(system);
    for (const fs::directory_entry& entry : fs::directory_iterator(built / "system")) {
        const bool registrationsOwn = entry.path().filename() == "RegKobar" || entry.path().filename() == "kobar.db3";
        if (registrationsOwn)
            fs::copy(entry.path(), system / entry.path().filename());
        else
            fs::create_symlink(entry.path(), system / entry.path().filename());
    }
    fs::copy(built / "Menu", application() / "Menu", fs::copy_options::recursive);
    // The host registers its installation in the profile when it first starts.
    if (cadhost({"--profile", profile().string()}, output) != 0)
        return false;
    const fs::path answers = path("choose-host.txt");
    std::ofstream(answers) << "dialog 121\nok\n";
    const ProgramRun registration = runProgram(system / "RegKobar", {"--profile", profile().string(), "--answers",
                                                                    answers.string(), "R", std::to_string(language),
                                                                    "12", "1", "Full"});
    output = registration.out + registration.err;
    return registration.status == 0;
}

bool HostFixture::runDemo(std::string& output, std::optional<int> registeredLanguage)
{
    if (!prepareApplication(output))
        return false;
    if (registeredLanguage && !registerApplication(*registeredLanguage, output))
        return false;
    fs::create_directories(path("out"));
    return cadhostInWorkFolder({"--script", (sourceDir() / "examples" / "demo.scr").string()}, output) == 0;
}

void expectMatchesGolden(const std::string& name, const std::string& actual)
{
    expectMatchesGoldenIn(HostFixture::sourceDir(), name, actual);
}
