#include "ObjectsSessionTest.h"

#include "db/DrawingFileFormat.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>

void ObjectsSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE});
}

void ObjectsSessionTest::startWithAllModules()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
    EXPECT_TRUE(useMenuStandIns()) << session->error();
}

std::wstring ObjectsSessionTest::after(const std::wstring& marker) const
{
    const std::wstring lines = text();
    const size_t at = lines.rfind(marker);
    if (at == std::wstring::npos)
        return L"";
    const size_t from = at + marker.size();
    return lines.substr(from, lines.find(L'\n', from) - from);
}

std::string ObjectsSessionTest::fileContent(const char* name) const
{
    std::ifstream in(folder.root() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ObjectsSessionTest::rewriteDrawing(const char* name, const std::string& from, const std::string& to) const
{
    std::string bytes = fileContent(name);
    const size_t at = bytes.find(from);
    if (from.size() != to.size() || at == std::string::npos || bytes.find(from, at + 1) != std::string::npos ||
        bytes.size() < kDrawingChecksumSize)
        return false;
    bytes.replace(at, from.size(), to);
    const size_t body = bytes.size() - kDrawingChecksumSize;
    const Adesk::UInt64 checksum = drawingChecksum(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), body);
    std::memcpy(bytes.data() + body, &checksum, kDrawingChecksumSize);
    std::ofstream out(folder.root() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
