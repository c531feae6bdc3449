#pragma once
// A host session with the data, object and settings modules loaded, as the loader starts them, on
// a host profile that the test prepares as the start program would.
#include "DrawingSessionTest.h"

#include <optional>
#include <string>

class InitSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startInit() { start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_InitUI"}); }

    // Before the session starts: the PDF-XChange 5 printer installed, and Kobar's plot
    // configurations and plot style tables in the profile's folders.
    void installPdfPrinter() const;
    // A plot configuration of the test's own in the profile's folder.
    void addPlotConfiguration(const std::string& name, const std::string& text) const;
    // A value of a settings table of the application database.
    std::string storedSetting(const std::string& table, const std::string& key) const;

    // The value the drawing's settings object keeps for a key; empty when it keeps none.
    std::string drawingSetting(const std::string& key) const;

    // The values of the current drawing's sheet in that layout's paper space, one "name value" a line
    // ("name Kobar_A3", "width 420", ...); empty when the layout has none.
    std::string sheetOf(const std::string& layout) const;
    // The plot settings of a layout, one "name value" a line.
    std::string plotSettingsOf(const std::string& layout) const;
    std::optional<FiledObject> layoutRecord(const std::string& layout) const;
    // The value of one name in such lines; "<none>" when no line has the name.
    static std::string valueIn(const std::string& lines, const std::string& name);
    // The dialog driver's line, whole, for a control that a look step read.
    bool looked(const std::wstring& line) const { return shows(line + L"\n"); }
};
