#include "ObjectsSessionTest.h"

#include <fstream>
#include <iterator>

void ObjectsSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE});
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
