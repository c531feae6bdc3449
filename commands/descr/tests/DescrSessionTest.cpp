/*
 * Helpers that drive a session by script and read the result back in two ways: from the dump of
 * the drawing (handles, fields, filedValue) or from the printed text (made, said). SetUp only
 * installs modules; a test must then call one of the start methods before it runs commands.
 */
#include "DescrSessionTest.h"

#include <sstream>

void DescrSessionTest::SetUp()
{
    install(
        {KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_CREATE_MODULE, KOBAR_DESCR_MODULE, KOBAR_OBJECTS_TEST_MODULE});
}

void DescrSessionTest::startDescrAndPlace()
{
    // SetUp leaves the placing module out, so it has to be installed before start can name it.
    install({KOBAR_PLACE_MODULE});
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_CreateUI", L"KOBAR_PlaceUI",
           L"KOBAR_DescrUI"});
}

bool DescrSessionTest::addPosition(int y)
{
    const std::wstring from = L"0," + std::to_wstring(y);
    const std::wstring to = L"1000," + std::to_wstring(y);
    const std::wstring labelAt = L"0," + std::to_wstring(y + 300);
    // For y = 2000 the line runs from 0,2000 to 1000,2000, is picked at its middle 500,2000, and
    // the last two points are 0,2300 and 1200,2300.
    return run(L"LINE\n" + from + L"\n" + to + L"\n\n_POSMAIN\npick 500," + std::to_wstring(y) + L"\ndialog 110\nok\n" +
               labelAt + L"\n1200," + std::to_wstring(y + 300) + L"\n\n");
}

std::vector<std::wstring> DescrSessionTest::handles(const std::string& className) const
{
    std::vector<std::wstring> found;
    for (const FiledObject& object : objects(className))
        found.emplace_back(object.handle.begin(), object.handle.end());
    return found;
}

std::string DescrSessionTest::fields(const std::wstring& handle) const
{
    // The closing space keeps handle 2A from also matching 2AB.
    const std::string wanted = "OBJECT " + std::string(handle.begin(), handle.end()) + " ";
    std::istringstream lines(dump());
    std::string values;
    bool inObject = false;
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 is a prefix test; each header line switches collecting on or off.
        if (line.rfind("OBJECT ", 0) == 0)
            inObject = line.rfind(wanted, 0) == 0;
        else if (inObject)
            values += line.substr(line.find_first_not_of(' ')) + "\n";
    }
    return values;
}

std::string DescrSessionTest::filedValue(const std::wstring& handle, size_t index) const
{
    // The index counts from 0, so index 6 reads seven lines and keeps the last.
    std::istringstream values(fields(handle));
    std::string value;
    for (size_t i = 0; i <= index; ++i)
        if (!std::getline(values, value))
            return "";
    return value;
}

std::wstring DescrSessionTest::made(const std::wstring& command, const std::wstring& what)
{
    EXPECT_TRUE(run(command)) << session->error();
    return madeHandle(what);
}

std::wstring DescrSessionTest::said(const std::wstring& command, const std::wstring& start)
{
    EXPECT_TRUE(run(command)) << session->error();
    const std::wstring all = text();
    // The leading newline ties the match to the start of a line, and searching backwards finds the
    // latest one.
    const size_t at = all.rfind(L"\n" + start);
    return at == std::wstring::npos ? L"" : all.substr(at + 1, all.find(L'\n', at + 1) - at - 1);
}
