#pragma once
// A host session with the data module and the layer tools loaded, in a drawing with the layers A
// and B and one line on each (A at y 0, B at y 10) and one on layer 0 (y 20).
#include "DrawingSessionTest.h"

#include <string>

class LayerToolsSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    // Loads the modules and draws the layers and lines; false when the script failed.
    bool startLayerTools();

    // "A:O- B:-F": each of the layers 0, A and B as on ("-") or off ("O") and thawed ("-") or
    // frozen ("F"), in the drawing now.
    std::string layers() const;
    // The same for what the named layer state keeps; "none" without such a state.
    std::string stateLayers(const std::wstring& name) const;
    // The slots of the history ring that hold a state: "1 2 20".
    std::string ringSlots() const;
    // The steps back that the drawing stores; -1 without the record.
    int backPosition() const;

    // The command-line texts of the layer tools as the German application shows them.
    static std::wstring layerText(int number);
};
