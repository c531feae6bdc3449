/*
 * Gives tests of the start program an installation, a host registry and a home folder of their
 * own, and runs the program on them. A test shapes the state with addProfile, setCurrentProfile
 * and store, calls kobar, and then looks at the results, for instance with setting. Registry
 * entries are written to the profile that kobar passes on the command line, so the program sees
 * them.
 */
#include "StartFixture.h"

#include "InstallationFolder.h"

#include <fstream>

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kobar-start-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// The folder's place can depend on work.path, so work must be constructed before folder.
StartFixture::StartFixture(const std::string& rootName, bool onDriveC)
    : folder(rootName, onDriveC ? work.path / "profile" / "drives" / "c" : std::filesystem::path())
{
    folder.copyBuilt("system/Kobar");
    folder.copyBuilt("Plotters");
    folder.copyBuilt("Plotstyles");
    std::filesystem::create_directories(home());
    store("CadName", "Bricscad V23x64");
    store("CadReg", "Software\\Bricsys\\Bricscad\\V23x64\\cadhost");
}

std::wstring StartFixture::demandLoadKey()
{
    return std::wstring(hostRegistryRoot()) + kApplicationsKey + L"\\" + kDemandLoadKeyName;
}

// With an empty plotCfgPath the profile gets no Config values, the case in which the start program
// copies no plot files.
void StartFixture::addProfile(const std::wstring& name, const std::wstring& plotCfgPath,
                              const std::wstring& plotStylePath) const
{
    const ProfileRegistry registry(profile());
    registry.createKey(HKEY_CURRENT_USER, profilesKey() + L"\\" + name);
    if (plotCfgPath.empty())
        return;
    registry.setText(HKEY_CURRENT_USER, profilesKey() + L"\\" + name + L"\\Config", L"PlotCfgPath", plotCfgPath);
    registry.setText(HKEY_CURRENT_USER, profilesKey() + L"\\" + name + L"\\Config", L"PlotStylePath", plotStylePath);
}

void StartFixture::setCurrentProfile(const std::wstring& name) const
{
    ProfileRegistry(profile()).setText(HKEY_CURRENT_USER, profilesKey(), nullptr, name);
}

ProgramRun StartFixture::kobar(const std::string& answers, const Environment& environment) const
{
    const std::filesystem::path answerFile = work.path / "answers.txt";
    // The unnamed stream closes at the end of this statement, so the answers are on disk before
    // the program starts.
    std::ofstream(answerFile) << answers;
    // Plot paths with %USERPROFILE% thus expand to the test's own home folder.
    Environment all = {{"USERPROFILE", home().string()}};
    all.insert(all.end(), environment.begin(), environment.end());
    return runProgram(folder.file("system/Kobar"), {"--profile", profile().string(), "--answers", answerFile.string()},
                      all);
}

std::string StartFixture::setting(const std::string& name) const
{
    return folder.cell("system/kobar.db3", "SELECT sysValue FROM tbl_System WHERE sysName = '" + name + "'");
}

// Doubles single quotes for SQL, so a'b is written as a''b. UPDATE changes existing rows; a name
// without a row is no error and stores nothing.
void StartFixture::store(const std::string& name, const std::string& value) const
{
    std::string quoted;
    for (char c : value)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    folder.exec("system/kobar.db3", "UPDATE tbl_System SET sysValue = '" + quoted + "' WHERE sysName = '" + name + "'");
}
