#pragma once
// The palette module in the host with the data and object modules (and the object module's test
// commands, which place height marks): the palette of one entity as the host line shows it, and
// values set through it. Texts, block references and dimensions with the program's data are made
// here as the program's commands would leave them.
#include "DrawingSessionTest.h"

#include "db/AcDbObjectId.h"

#include <string>

class PaletteSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    // The data, object, object-test and palette modules.
    void startPalette();
    // The data, object and object-test modules only: for tests that call the module's code itself.
    void startWithoutPalette();

    // The palette of the entity as the host line writes it.
    std::wstring palette(const std::wstring& handle);
    // The value a row of that palette shows; "(not shown)" without such a row.
    std::wstring shown(const std::wstring& handle, const std::wstring& name);
    // Sets a value through the palette; the host's note when it was not taken, else empty.
    std::wstring set(const std::wstring& handle, const std::wstring& name, const std::wstring& value);

    // A height mark placed by the test command; its handle.
    std::wstring placeHeightMark();
    // A text with "QZTR_Itext" (scale, unit) unless scale is 0; its id.
    AcDbObjectId addText(double height, int scale, int unit);
    AcDbObjectId addTextStyle(const wchar_t* name);
    AcDbObjectId idOf(const std::wstring& handle) const;
    // Puts the entity on a new layer that is locked.
    void moveToLockedLayer(const std::wstring& handle);
};

std::wstring handleOf(AcDbObjectId id);
