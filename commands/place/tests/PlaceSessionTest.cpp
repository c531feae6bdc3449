#include "PlaceSessionTest.h"

void PlaceSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_CREATE_MODULE, KOBAR_PLACE_MODULE, KOBAR_OBJECTS_TEST_MODULE});
}

bool PlaceSessionTest::createPositionOne()
{
    return run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n");
}

std::string PlaceSessionTest::onlyHandle(const std::string& className) const
{
    const std::vector<FiledObject> found = objects(className);
    return found.size() == 1 ? found[0].handle : "";
}
