#pragma once
// A host session with the data, object and creation modules loaded, as the loader starts them.
#include "DrawingSessionTest.h"

class CreateSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startCreate() { start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_CreateUI"}); }
};
