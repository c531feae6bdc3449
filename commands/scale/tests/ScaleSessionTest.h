#pragma once
// A host session with the data, object and scale modules loaded, in a new drawing with the shipped
// settings (scale 1:50 in centimetres; quick scales 20, 25 and 50).
#include "DrawingSessionTest.h"

#include <string>

class ScaleSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startScale();

    // The texts of the status bar's panes, each in brackets.
    static std::wstring panes();
    // The scale module's command-line texts as the German application shows them.
    static std::wstring scaleText(int number);
};
