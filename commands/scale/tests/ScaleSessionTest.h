#pragma once
// A host session with the data, object and scale modules loaded, in a new drawing with the shipped
// settings (scale 1:50 in centimetres; quick scales 20, 25 and 50).
#include "DrawingSessionTest.h"

#include <string>

class ScaleSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startScale();
    // With the object module's test commands too, which place the system's objects directly.
    void startScaleWithTestObjects();

    // The texts of the status bar's panes, each in brackets.
    static std::wstring panes();
    // The scale module's command-line texts as the German application shows them.
    static std::wstring scaleText(int number);
    static bool mainPaneShows(const std::wstring& text);

    // A text sized for 1:scale in millimetres, as the system's text commands write it; its handle.
    std::wstring appendScaledText(double height, int scale) const;
    // Height, scale and unit of the text's record, and the handle of its drawing space.
    struct ScaledText {
        double height = 0.0;
        int scale = 0;
        int unit = 0;
        std::wstring space;
        bool operator==(const ScaledText&) const = default;
    };
    ScaledText textSize(const std::wstring& handle) const;
};
