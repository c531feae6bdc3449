/*
 * Starts the module set for the formwork tests and reads results back from the session's text
 * output. The helpers run a test command, then search that text backwards, because earlier answers
 * stay in it and only the latest one counts.
 */
#include "FormworkSessionTest.h"

void FormworkSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_DATA_TEST_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE,
             KOBAR_FORMWORK_MODULE});
}

void FormworkSessionTest::startFormwork()
{
    start({L"KOBAR_DataDB", L"KOBAR_DataTest", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_FormworkUI"});
}

std::wstring FormworkSessionTest::placeCoordPoint(const std::wstring& name, const std::wstring& at, int group)
{
    if (!run(L"TESTCOORDPOINT\n" + name + L"\n" + std::to_wstring(group) + L"\n" + at + L"\n"))
        return {};
    return madeHandle(L"Coordinate point");
}

std::wstring FormworkSessionTest::shown(const std::wstring& handle)
{
    if (!run(L"TESTSHOW\n" + handle + L"\n"))
        return session->error();
    const std::wstring all = text();
    const size_t start = all.rfind(L"\nshown ");
    if (start == std::wstring::npos)
        return {};
    // Seven is the length of the marker with its line break. Without a closing line break the
    // count becomes huge and substr stops at the end of the text.
    return all.substr(start + 7, all.find(L'\n', start + 7) - start - 7);
}

int FormworkSessionTest::labelCorner(const std::wstring& point)
{
    const std::wstring shownPoint = shown(point);
    const size_t corner = shownPoint.rfind(L" corner ");
    // stoi stops at the first non-digit, so "1 points" gives 1.
    return corner == std::wstring::npos ? 0 : std::stoi(shownPoint.substr(corner + 8));
}

std::wstring FormworkSessionTest::setting(const std::wstring& key)
{
    if (!run(L"KOBARSHOWSETTING\n" + key + L"\n"))
        return session->error();
    const std::wstring shown = text();
    const size_t start = shown.rfind(L"\n" + key + L"=");
    if (start == std::wstring::npos)
        return {};
    // Skips the line break, the key and the equals sign.
    const size_t value = start + key.size() + 2;
    return shown.substr(value, shown.find(L'\n', value) - value);
}
