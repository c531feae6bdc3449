/*
 * Feeds the host session scripts of commands and dialog answers, and reads back what they left in
 * the drawing and in the session's folder. SetUp installs the modules and startLists starts them,
 * so a test calls startLists before it adds positions. The script methods return what run reports,
 * so that a test can assert each step.
 */
#include "ListSessionTest.h"

#include <fstream>
#include <iterator>

void ListSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE, KOBAR_CREATE_MODULE,
             KOBAR_PLACE_MODULE, KOBAR_DESCR_MODULE, KOBAR_LIST_MODULE});
}

void ListSessionTest::startLists()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_CreateUI", L"KOBAR_PlaceUI",
           L"KOBAR_DescrUI", L"KOBAR_ListUI"});
}

bool ListSessionTest::addBarPosition(int y, int length, int pieces)
{
    // Drawing units are centimetres.
    const std::wstring at = std::to_wstring(y);
    // The length is in millimetres: 1000 draws the line to x = 100 and picks it at x = 50. Both
    // divisions drop fractions, so only steps of 20 mm keep the pick exactly in the middle.
    const std::wstring end = std::to_wstring(length / 10);
    const std::wstring middle = std::to_wstring(length / 20);
    const std::wstring count = std::to_wstring(pieces);
    return run(L"LINE\n0," + at + L"\n" + end + L"," + at + L"\n\n_POSMAIN\npick " + middle + L"," + at +
               L"\ndialog 110\nok\n-400," + at + L"\n-100," + at + L"\n\n_MARKDASH\npick " + middle + L"," + at +
               L"\n" + middle + L"," + std::to_wstring(y - 20) + L"\n_DESCREDIT\nlast\ndialog 110\nset 218 " + count +
               L"\nset 217 " + count + L"\nok\n");
}

bool ListSessionTest::addBundledBarPosition()
{
    if (!addBarPosition(0, 1000, 10))
        return false;
    // Reads the drawing's first position, so the drawing must hold none before this call; at
    // throws when the object or its third label is absent.
    const std::string bar = ShapeRecord(objects("QZTRPosHeraus").at(0)).segmentLabels.at(2);
    return run(L"_VARIANTLENGTH\nhandle " + std::wstring(bar.begin(), bar.end()) +
               L"\n-600,-500\ndialog 111\nset 300 100\nset 301 200\ncheck 321\nset 304 300\nok\n");
}

bool ListSessionTest::setSteelGrade(const std::wstring& grade)
{
    return run(L"_COMMON\ndialog 123\nchoose 253 Betonstahl " + grade + L"\nok\n");
}

std::vector<std::wstring> ListSessionTest::handles(const std::string& className) const
{
    std::vector<std::wstring> found;
    for (const FiledObject& object : objects(className))
        found.emplace_back(object.handle.begin(), object.handle.end());
    return found;
}

std::vector<std::string> ListSessionTest::lastObject(const std::string& className) const
{
    const std::vector<FiledObject> found = objects(className);
    return found.empty() ? std::vector<std::string>() : found.back().values;
}

std::string ListSessionTest::fileText(const std::string& name) const
{
    std::ifstream in(folder.root() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BvbsFile ListSessionTest::bvbs(const std::string& name) const
{
    BvbsFile file = readBvbsFile((folder.root() / name).string());
    // Each fault is a non-fatal failure, so one run reports them all and the caller still gets the
    // file.
    for (const std::string& fault : file.faults)
        ADD_FAILURE() << name << ": " << fault;
    return file;
}
