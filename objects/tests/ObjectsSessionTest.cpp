#include "ObjectsSessionTest.h"

int ObjectsSessionTest::count(const std::wstring& line) const
{
    const std::wstring lines = text();
    int found = 0;
    for (size_t at = lines.find(line); at != std::wstring::npos; at = lines.find(line, at + line.size()))
        ++found;
    return found;
}
