#include "KOBAR_ApplData.h"
#include "KOBAR_PaperList.h"
#include "KOBAR_PdfPrinterForms.h"
#include "KOBAR_ReferenceData.h"
#include "TestAppFolder.h"

#include "win/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::wstring kForms6 = L"Software\\Tracker Software\\PDF-XChange 6\\PDF-XChange Standard V6\\CustomForms";
const std::wstring kProfile5 =
    L"Software\\Tracker Software\\PDF-XChange 5\\PDF-XChange Printer 2012\\Profiles\\Kobar_XCHG_PDF";

void createKey(const std::wstring& path)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

bool keyExists(const std::wstring& path)
{
    HKEY key = nullptr;
    const bool exists = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (exists)
        RegCloseKey(key);
    return exists;
}

std::vector<std::wstring> subkeys(const std::wstring& path)
{
    std::vector<std::wstring> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = 256;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return names;
}

std::wstring textValue(const std::wstring& path, const wchar_t* value)
{
    HKEY key = nullptr;
    wchar_t buffer[300] = {};
    DWORD size = sizeof(buffer);
    DWORD type = 0;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegQueryValueExW(key, value, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        RegCloseKey(key);
    }
    return buffer;
}

DWORD numberValue(const std::wstring& path, const wchar_t* value)
{
    HKEY key = nullptr;
    DWORD number = 0;
    DWORD size = sizeof(number);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegQueryValueExW(key, value, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size);
        RegCloseKey(key);
    }
    return number;
}

class PdfPrinterFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRegistry();
        ASSERT_TRUE(data.open(folder.windowsFile("databases/Appldata.db3")));
        ASSERT_TRUE(papers.load(reference));
    }
    void TearDown() override { resetRegistry(); }

    TestAppFolder folder;
    KOBAR_ApplData data;
    KOBAR_ReferenceData reference{data};
    KOBAR_PaperList papers;
};

} // namespace

TEST_F(PdfPrinterFormsTest, TheFormsOfTheDriverAreReplacedByThePaperList)
{
    for (const wchar_t* form : {L"0001", L"0002", L"0003", L"0004", L"0005", L"0006", L"0007"})
        createKey(kForms6 + L"\\" + form);
    EXPECT_TRUE(KOBAR_PdfPrinterForms::isVersion6Installed());
    EXPECT_FALSE(KOBAR_PdfPrinterForms::isVersion5Installed());
    EXPECT_TRUE(KOBAR_PdfPrinterForms::writePdfPaperSizes6(papers));
    EXPECT_EQ(subkeys(kForms6), (std::vector<std::wstring>{L"0001", L"0002", L"0003", L"0004", L"0005"}));
    EXPECT_EQ(textValue(kForms6 + L"\\0003", nullptr), L"ParamItem");
    EXPECT_EQ(textValue(kForms6 + L"\\0003", L"Name"), L"Kobar_A2");
    EXPECT_EQ(numberValue(kForms6 + L"\\0003", L"Width"), 4200u);
    EXPECT_EQ(numberValue(kForms6 + L"\\0003", L"Height"), 5940u);
}

TEST_F(PdfPrinterFormsTest, AMissingDriverIsLeftAlone)
{
    EXPECT_FALSE(KOBAR_PdfPrinterForms::writePdfPaperSizes5(papers));
    EXPECT_FALSE(KOBAR_PdfPrinterForms::writePdfPaperSizes6(papers));
    EXPECT_FALSE(keyExists(L"Software\\Tracker Software\\PDF-XChange 5"));
    EXPECT_FALSE(keyExists(L"Software\\Tracker Software\\PDF-XChange 6"));
}

TEST_F(PdfPrinterFormsTest, TheVersion5ProfileIsMadeWithItsSaveKey)
{
    createKey(L"Software\\Tracker Software\\PDF-XChange 5");
    EXPECT_TRUE(KOBAR_PdfPrinterForms::writePdfPaperSizes5(papers));
    EXPECT_EQ(subkeys(kProfile5 + L"\\CustomForms").size(), 5u);
    EXPECT_TRUE(keyExists(kProfile5 + L"\\Save"));
}
