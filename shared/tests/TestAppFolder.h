#pragma once
// A private copy of the built application folder for one test (system\kobar.db3,
// databases\Translation.db3, databases\Appldata.db3, databases\Steelprofiles.db3, the template
// drawings of Template and Dimstyle), removed when the test ends, so that a test may change,
// damage or remove the databases.
#include "mfc/CString.h"

#include <filesystem>
#include <string>

class TestAppFolder {
public:
    // The root is a folder of that name (spelled with capitals, as installations are) below a new
    // temporary folder, or below parent when one is given.
    explicit TestAppFolder(const std::string& rootName = "Kobar", const std::filesystem::path& parent = {});
    ~TestAppFolder();
    TestAppFolder(const TestAppFolder&) = delete;
    TestAppFolder& operator=(const TestAppFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // The folder as module code spells it (Windows form).
    CString windowsRoot() const;
    // A file below the folder, e.g. "databases/Appldata.db3".
    std::filesystem::path file(const std::string& relative) const { return root_ / relative; }
    CString windowsFile(const std::string& relative) const;
    // Runs SQL on one of the copied databases; fails the test on an error.
    void exec(const std::string& relative, const std::string& sql) const;
    // One text cell of a query on a copied database ("" when there is no row).
    std::string cell(const std::string& relative, const std::string& sql) const;
    void remove(const std::string& relative) const;
    // Copies a file or a folder of the built application folder (e.g. "Menu", "system/Kobar") into
    // this one.
    void copyBuilt(const std::string& relative) const;

private:
    std::filesystem::path temp_;
    std::filesystem::path root_;
};
