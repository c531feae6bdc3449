// The proxy graphics a save files for a module entity are kept from the file or the last save until
// the entity changes: after the commands that change a position, its bars, labels and markers, what
// is kept must be what each entity draws now, or the file shows a drawing that no longer is.
#include "BuildingScript.h"
#include "DescrSessionTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

namespace {

using namespace BuildingScript;
namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A change of the second position's diameter, which draws its shape, labels and markers again.
std::wstring changeOfAPosition()
{
    const Cell c = cellOf(1);
    return L"_CHANGEPOS\npick " + c(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\nok\n";
}

class KeptProxyGraphicsEndToEndTest : public DescrSessionTest {
protected:
    // Three positions of the building, with their bars, labels and markers, in a drawing saved and
    // read again: every entity's graphics then come from the file.
    void placeThreePositionsSavedAndReopened(const char* name)
    {
        startDescrAndPlace();
        for (int position = 0; position < 3; ++position)
            for (const std::wstring& command : positionCommands(position))
                ASSERT_TRUE(run(command)) << session->error() << text();
        ASSERT_TRUE(saveAndReopen(name));
    }
};

TEST_F(KeptProxyGraphicsEndToEndTest, WhatASaveKeepsIsWhatTheEntitiesDrawAfterEachChange)
{
    ASSERT_NO_FATAL_FAILURE(placeThreePositionsSavedAndReopened("kept-graphics"));

    const Cell c = cellOf(1);
    const std::wstring changes[] = {
        changeOfAPosition(),
        L"MOVE\npick " + c(kEdgeX[0] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n10,0\n",
        L"_DESCREDIT\npick " + c(kFreeLabel.x, kFreeLabel.y) + L"\ndialog 110\nok\n",
        L"ERASE\npick " + c(kShape.x, kShape.y) + L"\n\n",
        L"U\n",
        L"U\n",
    };
    for (const std::wstring& change : changes) {
        ASSERT_TRUE(run(change)) << session->error() << text();
        const std::wstring name = change.substr(0, change.find(L'\n'));
        EXPECT_EQ(staleKeptGraphics(), "") << std::string(name.begin(), name.end());
        ASSERT_TRUE(run(L"QSAVE\n")) << session->error() << text();
    }
}

// A QSAVE copies the graphics of the entities that did not change from the file the drawing was
// read from, though that file is the one it replaces: an unchanged drawing is saved as it was read,
// and a changed one, saved twice over the file read, reads back as it was.
TEST_F(KeptProxyGraphicsEndToEndTest, SavesOverTheFileReadKeepWhatItHeld)
{
    ASSERT_NO_FATAL_FAILURE(placeThreePositionsSavedAndReopened("saved-over"));
    const fs::path file = drawingFile("saved-over") + L".kdw";
    const std::string read = bytesOf(file);
    ASSERT_TRUE(run(L"QSAVE\n")) << session->error() << text();
    EXPECT_EQ(bytesOf(file), read) << "an unchanged drawing is saved as it was read";

    ASSERT_TRUE(run(changeOfAPosition())) << session->error() << text();
    const std::string changed = dump();
    ASSERT_TRUE(run(L"QSAVE\nQSAVE\nCLOSE\n.open " + file.wstring() + L"\n")) << session->error() << text();
    EXPECT_EQ(dump(), changed);
    EXPECT_EQ(staleKeptGraphics(), "");
}

ino_t inodeOf(const fs::path& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// As cp copies over a file: the same file opened emptied, then written.
void writeInPlace(const fs::path& file, const fs::path& from)
{
    const ino_t inode = inodeOf(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytesOf(from);
    ASSERT_EQ(inodeOf(file), inode);
}

// As a sync tool replaces a file: the new one written beside it and renamed over it.
void replace(const fs::path& file, const fs::path& from)
{
    const fs::path beside = fs::path(file) += ".sync";
    fs::copy_file(from, beside);
    fs::rename(beside, file);
}

// What another program does to the file a session read while the drawing is open; beside it lie a
// drawing smaller than the file and a larger one, whose records all lie elsewhere.
struct FileChange {
    const char* what;
    void (*change)(const fs::path& file, const fs::path& smaller, const fs::path& larger);
    // Whether a QSAVE still can save the drawing under its name.
    bool saves = true;
};

const FileChange kFileChanges[] = {
    {"truncated",
     [](const fs::path& file, const fs::path&, const fs::path&) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"written over by a smaller drawing",
     [](const fs::path& file, const fs::path& smaller, const fs::path&) { writeInPlace(file, smaller); }},
    {"written over by a larger drawing",
     [](const fs::path& file, const fs::path&, const fs::path& larger) { writeInPlace(file, larger); }},
    {"replaced by a smaller drawing",
     [](const fs::path& file, const fs::path& smaller, const fs::path&) { replace(file, smaller); }},
    {"replaced by a larger drawing",
     [](const fs::path& file, const fs::path&, const fs::path& larger) { replace(file, larger); }},
    {"deleted", [](const fs::path& file, const fs::path&, const fs::path&) { fs::remove(file); }},
    {"renamed",
     [](const fs::path& file, const fs::path&, const fs::path&) { fs::rename(file, fs::path(file) += ".moved"); }},
    {"replaced by a folder",
     [](const fs::path& file, const fs::path&, const fs::path&) {
         fs::remove(file);
         fs::create_directory(file);
     },
     false},
};

// A session depends on nothing of the file it read once the drawing is open: whatever another
// program does to the file, a save files the session's own drawing whole, graphics and all, or
// says why it cannot, and leaves no temporary file behind.
TEST_F(KeptProxyGraphicsEndToEndTest, ASessionSavesItsOwnDrawingWhateverBecomesOfTheFileItRead)
{
    startDescrAndPlace();
    const fs::path smaller = drawingFile("smaller") + L".kdw";
    const fs::path larger = drawingFile("larger") + L".kdw";
    const fs::path file = drawingFile("drawing") + L".kdw";
    // The larger drawing has lines before the positions, which the drawing then leaves out: its
    // records lie elsewhere, its graphics too.
    std::wstring lines = L"LINE\n";
    for (int x = 0; x <= 2000; x += 100)
        lines += std::to_wstring(x) + L",-50000\n";
    ASSERT_TRUE(run(L"SAVEAS\n" + drawingFile("smaller") + L"\n" + lines + L"\n")) << session->error() << text();
    for (int position = 0; position < 3; ++position)
        for (const std::wstring& command : positionCommands(position))
            ASSERT_TRUE(run(command)) << session->error() << text();
    ASSERT_TRUE(run(L"SAVEAS\n" + drawingFile("larger") + L"\nERASE\nwindow -100,-50100 2100,-49900\n\nSAVEAS\n" +
                    drawingFile("drawing") + L"\nCLOSE\n"))
        << session->error() << text();
    const std::string read = bytesOf(file);
    ASSERT_LT(fs::file_size(smaller), read.size());
    ASSERT_GT(fs::file_size(larger), read.size());

    for (const FileChange& change : kFileChanges) {
        SCOPED_TRACE(change.what);
        fs::remove_all(file);
        std::ofstream(file, std::ios::binary) << read;
        ASSERT_TRUE(run(L".open " + file.wstring() + L"\n")) << session->error() << text();
        ASSERT_NO_FATAL_FAILURE(change.change(file, smaller, larger));

        // A save that cannot write stops the script.
        ASSERT_EQ(run(L"QSAVE\n"), change.saves) << session->error() << text();
        if (change.saves)
            EXPECT_EQ(bytesOf(file), read) << "the unchanged drawing is saved as it was read";
        else
            EXPECT_NE(session->error().find(file.wstring() + L" is a folder, not a file"), std::wstring::npos)
                << session->error();
        EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));

        ASSERT_TRUE(run(changeOfAPosition())) << session->error() << text();
        const std::string changed = dump();
        ASSERT_TRUE(saveAndReopen("changed")) << session->error() << text();
        EXPECT_EQ(dump(), changed);
        EXPECT_EQ(staleKeptGraphics(), "");
        EXPECT_FALSE(fs::exists(drawingFile("changed") + L".kdw.tmp"));
        ASSERT_TRUE(run(L"CLOSE\n")) << session->error() << text();
    }
}

} // namespace
