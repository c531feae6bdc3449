#pragma once
// A host session with the data, object and formwork modules loaded, as the loader starts them, and
// the test modules that place formwork annotations without the formwork commands and show the
// drawing settings.
#include "DrawingSessionTest.h"

#include <string>

class FormworkSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startFormwork();

    // A coordinate point of the group with that name at the point; its handle, empty when it failed.
    std::wstring placeCoordPoint(const std::wstring& name, const std::wstring& at, int group = 1);
    // What the objects' test module shows of the annotation ("P1 at 10.000 / 0.000 corner 1").
    std::wstring shown(const std::wstring& handle);
    // The label corner of the coordinate point, as the test module shows it; 0 when it cannot tell.
    int labelCorner(const std::wstring& point);
    // The drawing setting as the data module's test module shows it.
    std::wstring setting(const std::wstring& key);
};
