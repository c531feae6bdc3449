#pragma once
// The start program on a private application folder and host profile: the host's profiles in the
// profile's registry, the installation settings as the set-up program leaves them, and runs of the
// program with answers for its dialogs.
#include "ProfileRegistry.h"
#include "ProgramRun.h"
#include "TestAppFolder.h"

#include "win/HostProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A temporary folder, removed with the object.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    std::filesystem::path path;
};

class StartFixture : public ::testing::Test {
protected:
    // The application folder is rootName below a new temporary folder, or on the profile's drive C:.
    explicit StartFixture(const std::string& rootName = "Kobar", bool onDriveC = false);

    std::filesystem::path profile() const { return work.path / "profile"; }
    // The folder that %USERPROFILE% names.
    std::filesystem::path home() const { return work.path / "home"; }

    static std::wstring profilesKey() { return std::wstring(hostRegistryRoot()) + L"\\Profiles"; }
    static std::wstring demandLoadKey();
    // The host's profiles, the current one and the plot folders of those given one.
    void addProfile(const std::wstring& name, const std::wstring& plotCfgPath = L"",
                    const std::wstring& plotStylePath = L"") const;
    void setCurrentProfile(const std::wstring& name) const;

    // Runs the start program with the answers; the host it starts inherits the environment.
    ProgramRun kobar(const std::string& answers, const Environment& environment = {}) const;

    std::string setting(const std::string& name) const;
    void store(const std::string& name, const std::string& value) const;

    TemporaryFolder work;
    TestAppFolder folder;
};
