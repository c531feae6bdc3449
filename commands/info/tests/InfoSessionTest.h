#pragma once
// A host session with the data, object and information modules loaded, and the creation, placing
// and label modules that draw the positions the information commands look at, as the engineer
// draws them (drawing units are centimetres).
#include "DrawingSessionTest.h"

#include <string>

class InfoSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startInfo();

    // Draws a straight bar of that length (mm, diameter 12 unless given) at height y and makes it
    // position `number`; its placed bar gets a dash label stating the pieces, unless pieces is 0.
    bool addBarPosition(int number, int y, int length, int pieces, int diameter = 12);
    // A bar bent once (an L of two legs), position `number`, without a placed bar: no pieces.
    bool addBentPosition(int number, int y);
    // Another placed bar of the position, drawn at height y, without a label.
    bool addPlacedBar(int number, int y);
    // The setting's value as the drawing's settings object files it; empty when it is not filed.
    std::string setting(const std::string& key) const;
    // What the dialog's control showed at its last look step.
    std::wstring looked(unsigned dialog, unsigned control) const;
    // The information module's message (12, number) as the German application shows it.
    static std::wstring infoMessage(int number);
};

// The colour an entity is filed with: its method and index ("UInt8 0 UInt16 256").
std::string entityColour(const FiledObject& entity);
