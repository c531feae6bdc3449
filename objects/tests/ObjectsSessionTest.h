#pragma once
// A host session with the data module, the object module and the objects' test module installed.
#include "ModuleSessionTest.h"

class ObjectsSessionTest : public ModuleSessionTest {
protected:
    void SetUp() override { install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE}); }

    // How often a line occurs in the command line.
    int count(const std::wstring& line) const;
};
