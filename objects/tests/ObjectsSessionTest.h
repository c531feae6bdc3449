#pragma once
// A host session with the data module, the object module and the objects' test module installed.
#include "DrawingSessionTest.h"

#include <string>

class ObjectsSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    // The session with all three loaded and the test module's stand-ins for the command modules'
    // commands that the menus send, as most tests want it.
    void startWithAllModules();
    bool useMenuStandIns() { return run(L"TESTMENUCOMMANDS\n"); }

    // The bytes of a file in the application folder (drawings, pictures the session wrote).
    std::string fileContent(const char* name) const;
    // Replaces the one occurrence of the bytes in a drawing file of the folder and seals the file
    // again, as a drawing written that way would be; false when they do not occur exactly once.
    bool rewriteDrawing(const char* name, const std::string& from, const std::string& to) const;
    // The text that follows the last occurrence of a marker in the command line, up to the end of
    // its line; empty when the marker does not occur.
    std::wstring after(const std::wstring& marker) const;
};
