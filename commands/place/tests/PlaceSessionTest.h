#pragma once
// A host session with the data, object, creation and placing modules loaded, as the loader starts
// them: positions are made with the creation module's commands, then placed and distributed.
#include "DrawingSessionTest.h"

#include <string>

class PlaceSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startPlace() { start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_CreateUI", L"KOBAR_PlaceUI"}); }
    // With the object module's test commands too, which make objects no command of the modules makes.
    void startPlaceWithTestCommands()
    {
        start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_CreateUI", L"KOBAR_PlaceUI", L"KOBAR_ObjectsTest"});
    }

    // Position 1, diameter 12, spacing 150: a straight bar of 1000 mm from 0,500 to 1000,500 with
    // its label at 1200,600, made with POSMAIN from a drawn line as the engineer makes it.
    bool createPositionOne();
    // The handle of the one object of that class; empty unless there is exactly one.
    std::string onlyHandle(const std::string& className) const;
    std::wstring onlyHandleText(const std::string& className) const
    {
        const std::string handle = onlyHandle(className);
        return {handle.begin(), handle.end()};
    }
};
