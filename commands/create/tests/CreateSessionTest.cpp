#include "CreateSessionTest.h"

void CreateSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE, KOBAR_CREATE_MODULE});
}
