/*
 * Exercises the registry functions against a text file: values and keys written through handles,
 * access rights, deletion, and recovery from a damaged file. The fixture gives each test its own
 * file and collects platform messages, so a test can also check that loading was silent or
 * complained. Tests write through the API, close their handles, call restart to load the file
 * again, and then check what came back. The helpers wrap the two-step size and data queries and
 * the enumeration loop.
 */
#include "TempFolder.h"
#include "win/PlatformMessages.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

const wchar_t* const kFormsKey = L"Software\\Tracker Software\\PDF-XChange 5\\Profiles\\Kobar_XCHG_PDF\\CustomForms";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink goes in before the file is set, so messages raised while loading are caught as
        // well.
        setPlatformMessageSink([this](const std::wstring& message) { messages.push_back(message); });
        setRegistryFile(file());
    }
    void TearDown() override
    {
        resetRegistry();
        // The sink holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        setPlatformMessageSink(nullptr);
    }

    std::filesystem::path file() const { return folder.path() / "registry.txt"; }

    // Loads the file again as a new process would, so later checks see what was saved.
    static void restart(const std::filesystem::path& path) { setRegistryFile(path); }

    // Windows callers pass REG_SZ sizes both with and without the terminator; countTerminator
    // picks which one is imitated.
    static LONG setText(HKEY key, const wchar_t* name, const std::wstring& text, bool countTerminator)
    {
        const auto bytes = static_cast<DWORD>((text.size() + (countTerminator ? 1 : 0)) * sizeof(wchar_t));
        return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes);
    }

    static std::wstring queryText(HKEY key, const wchar_t* name)
    {
        DWORD type = 0;
        DWORD size = 0;
        // The first query has no buffer and only yields type and size. A missing value and one of
        // another type both read as "<missing>".
        if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
            return L"<missing>";
        std::vector<wchar_t> buffer(size / sizeof(wchar_t));
        EXPECT_EQ(ERROR_SUCCESS,
                  RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size));
        // The reported size has room for the terminator, so the buffer is never empty and the
        // string ends inside it.
        return buffer.data();
    }

    static DWORD queryNumber(HKEY key, const wchar_t* name)
    {
        DWORD number = 0;
        DWORD size = sizeof number;
        DWORD type = 0;
        EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size));
        EXPECT_EQ(REG_DWORD, type);
        return number;
    }

    static std::vector<std::wstring> subkeyNames(HKEY key)
    {
        std::vector<std::wstring> names;
        wchar_t name[256];
        for (DWORD i = 0;; ++i) {
            // The call replaces length with the length of the name found, so it is set back to the
            // full buffer size in each round. Otherwise a longer name after a short one would not
            // fit.
            DWORD length = 256;
            if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            names.emplace_back(name, length);
        }
        return names;
    }

    TempFolder folder;
    std::vector<std::wstring> messages;
};

TEST_F(RegistryTest, ValuesSurviveARestartThroughTheFile)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, kFormsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_WRITE, nullptr, &key, &disposition));
    EXPECT_EQ(REG_CREATED_NEW_KEY, disposition);
    // A null name addresses the key's unnamed value, stored here without its terminator.
    EXPECT_EQ(ERROR_SUCCESS, setText(key, nullptr, L"ParamItem", false));
    // Quotes, a backslash, a line break and non-ASCII letters must all survive being written to a
    // text file.
    EXPECT_EQ(ERROR_SUCCESS, setText(key, L"Name", L"A4 \"hoch\" Ø\\Maß\n2", true));
    const DWORD width = 2100;
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(key, L"Width", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&width), 4));
    // The zero byte shows that binary data is not cut off like a string.
    const BYTE blob[] = {0x00, 0xFF, 0x10};
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(key, L"Blob", 0, REG_BINARY, blob, sizeof blob));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    HKEY machine = nullptr;
    // One call creates the whole chain of parent keys, here under the second root.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Bricsys\\Bricscad\\V23x64\\en_US", 0,
                                             nullptr, 0, KEY_ALL_ACCESS, nullptr, &machine, nullptr));
    EXPECT_EQ(ERROR_SUCCESS, setText(machine, L"FullVersion", L"23.1.06", true));
    RegCloseKey(machine);

    restart(file());

    // Key paths are found whatever their case, and so are the value names below.
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"software\\TRACKER software\\pdf-xchange 5\\profiles\\"
                                                              L"kobar_xchg_pdf\\customforms", 0, KEY_READ, &key));
    EXPECT_EQ(L"ParamItem", queryText(key, nullptr));
    // An empty name means the same unnamed value as a null one.
    EXPECT_EQ(L"ParamItem", queryText(key, L""));
    EXPECT_EQ(L"A4 \"hoch\" Ø\\Maß\n2", queryText(key, L"NAME"));
    EXPECT_EQ(2100u, queryNumber(key, L"width"));
    BYTE readBlob[8];
    DWORD size = sizeof readBlob;
    DWORD type = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, L"Blob", nullptr, &type, readBlob, &size));
    EXPECT_EQ(REG_BINARY, type);
    // The query sets size to the three bytes stored, not the eight offered.
    EXPECT_EQ(std::vector<BYTE>(blob, blob + 3), std::vector<BYTE>(readBlob, readBlob + size));

    // Values list in the order they were first set, with the case they were written with.
    std::vector<std::wstring> names;
    wchar_t name[512];
    for (DWORD i = 0;; ++i) {
        DWORD length = 512;
        if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    EXPECT_EQ((std::vector<std::wstring>{L"", L"Name", L"Width", L"Blob"}), names);
    RegCloseKey(key);

    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Bricsys\\Bricscad\\V23x64", 0,
                                           KEY_ENUMERATE_SUB_KEYS, &machine));
    // The parent key was never created by itself, yet it lists its child in the case it was
    // written with.
    EXPECT_EQ(std::vector<std::wstring>{L"en_US"}, subkeyNames(machine));
    RegCloseKey(machine);
    EXPECT_TRUE(messages.empty());
}

TEST_F(RegistryTest, SizesAccessRightsAndMissingNames)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Kobar", 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &key, nullptr));
    // Byte counts with and without the terminator give the same value, and the size asked for
    // always makes room for the terminator.
    EXPECT_EQ(ERROR_SUCCESS, setText(key, L"without", L"Präfix", false));
    EXPECT_EQ(ERROR_SUCCESS, setText(key, L"with", L"Präfix", true));
    for (const wchar_t* name : {L"without", L"with"}) {
        DWORD size = 0;
        EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size));
        // Six letters and the terminator make seven characters, even for the value stored without
        // one.
        EXPECT_EQ(7 * sizeof(wchar_t), size);
        wchar_t small[3];
        size = sizeof small;
        // A buffer that is too small is refused, and the same call reports the size needed.
        EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size));
        EXPECT_EQ(7 * sizeof(wchar_t), size);
        EXPECT_EQ(L"Präfix", queryText(key, name));
    }
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, L"nothing", nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValueW(key, L"nothing"));
    // Deletion ignores case too: "WITH" removes "with".
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteValueW(key, L"WITH"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, L"with", nullptr, nullptr, nullptr, nullptr));
    wchar_t shortName[3];
    DWORD length = 3;
    // The value left at index 0 is "without", whose seven letters do not fit into three
    // characters.
    EXPECT_EQ(ERROR_MORE_DATA, RegEnumValueW(key, 0, shortName, &length, nullptr, nullptr, nullptr, nullptr));
    RegCloseKey(key);

    HKEY readOnly = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kobar", 0, KEY_READ, &readOnly));
    // Rights belong to the handle, not the key: the same key took writes through the earlier
    // handle.
    EXPECT_EQ(ERROR_ACCESS_DENIED, setText(readOnly, L"x", L"y", true));
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteValueW(readOnly, L"without"));
    HKEY sub = nullptr;
    EXPECT_EQ(ERROR_ACCESS_DENIED,
              RegCreateKeyExW(readOnly, L"New", 0, nullptr, 0, KEY_WRITE, nullptr, &sub, nullptr));
    RegCloseKey(readOnly);

    HKEY writeOnly = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kobar", 0, KEY_WRITE, &writeOnly));
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegQueryValueExW(writeOnly, L"without", nullptr, nullptr, nullptr, nullptr));
    DWORD keyLength = 10;
    wchar_t keyName[10];
    EXPECT_EQ(ERROR_ACCESS_DENIED,
              RegEnumKeyExW(writeOnly, 0, keyName, &keyLength, nullptr, nullptr, nullptr, nullptr));
    RegCloseKey(writeOnly);

    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Missing", 0, KEY_READ, &key));
    // A failed open sets the handle to null instead of leaving the old, closed one in the
    // variable.
    EXPECT_EQ(nullptr, key);
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(key));
}

TEST_F(RegistryTest, DeletingKeys)
{
    // The forms writer's loop: delete numbered keys until a deletion fails, then write new ones.
    HKEY forms = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExW(HKEY_CURRENT_USER, kFormsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &forms, nullptr));
    // The gap between 0003 and 0007 is deliberate; it decides where the deletion loop stops.
    for (const wchar_t* name : {L"0001", L"0002", L"0003", L"0007"}) {
        HKEY form = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(forms, name, 0, nullptr, 0, KEY_WRITE, nullptr, &form, nullptr));
        setText(form, L"Name", name, false);
        RegCloseKey(form);
    }
    int deleted = 0;
    for (const wchar_t* name : {L"0001", L"0002", L"0003", L"0004", L"0005"}) {
        if (RegDeleteKeyW(forms, name) != ERROR_SUCCESS)
            break;
        ++deleted;
    }
    // 0001 to 0003 go, 0004 is missing and ends the loop, so 0007 is never reached.
    EXPECT_EQ(3, deleted);
    EXPECT_EQ(std::vector<std::wstring>{L"0007"}, subkeyNames(forms));

    // A key with subkeys stays; a handle to a deleted key fails from then on, even when a key of
    // the same name is created again.
    HKEY profile = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Tracker Software\\PDF-XChange 5\\Profiles", 0,
                                           KEY_ALL_ACCESS, &profile));
    // The profile key still holds the forms key and therefore cannot be deleted.
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKeyW(profile, L"Kobar_XCHG_PDF"));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteKeyW(forms, L"0007"));
    // A path of several keys deletes only the last one, even while the forms handle to it is open.
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteKeyW(profile, L"kobar_xchg_pdf\\customforms"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteKeyW(profile, L"Kobar_XCHG_PDF\\CustomForms"));
    EXPECT_EQ(ERROR_KEY_DELETED, setText(forms, L"Name", L"x", false));
    HKEY again = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, kFormsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                             &again, nullptr));
    // The old handle stays tied to the deleted key and does not pick up its successor.
    EXPECT_EQ(ERROR_KEY_DELETED, setText(forms, L"Name", L"x", false));
    // A handle to a deleted key must still be closed, and closing it succeeds.
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(forms));
    RegCloseKey(again);
    RegCloseKey(profile);

    restart(file());
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, kFormsKey, 0, KEY_READ, &forms));
    // The key is back after the restart, but without the forms of its deleted namesake.
    EXPECT_TRUE(subkeyNames(forms).empty());
    RegCloseKey(forms);
}

TEST_F(RegistryTest, ABrokenFileIsKeptAsideAndReplacedByAnEmptyOne)
{
    const std::string broken = "Kobar registry 1\n[HKEY_CURRENT_USER\\Software]\n\"Name\"=dword:zz\n";
    // In the second round registry.txt.broken already exists, so the next copy gets a numbered
    // name and the first one is not overwritten.
    for (const char* keptAs : {"registry.txt.broken", "registry.txt.broken-2"}) {
        std::ofstream(file(), std::ios::binary) << broken;
        messages.clear();
        restart(file());
        ASSERT_EQ(1u, messages.size());
        EXPECT_NE(std::wstring::npos, messages[0].find(L"line 3")) << messages[0].c_str();
        std::ifstream kept(folder.path() / keptAs, std::ios::binary);
        std::stringstream content;
        content << kept.rdbuf();
        EXPECT_EQ(broken, content.str());
        HKEY key = nullptr;
        // The key on the second line was readable, but nothing of a broken file is taken over.
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &key));
    }
    // The replacement is a sound, empty registry that the next start reads without complaint.
    messages.clear();
    restart(file());
    EXPECT_TRUE(messages.empty());
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExW(HKEY_CURRENT_USER, L"Software", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr));
    RegCloseKey(key);
    // The replacement file must also accept new keys and keep them over another restart.
    restart(file());
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &key));
    RegCloseKey(key);
}

} // namespace
