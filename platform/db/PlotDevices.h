#pragma once
// What the host can plot with: the plot configuration files (*.pc3) of the current profile's
// PlotCfgPath and the installed printers; and the plot style tables (*.ctb, *.stb) of its
// PlotStylePath. A plot configuration is a text file of ours (docs/platform.md, "Plot
// configurations"): the device it drives and the media it offers.
#include <string>
#include <string_view>
#include <vector>

struct PlotMedium {
    // The name plot settings keep, the same in every language.
    std::wstring canonicalName;
    // The name the user reads.
    std::wstring localeName;
    // Millimetres, as the device feeds the paper.
    double width = 0.0;
    double height = 0.0;
};

// The host's "None" (the device of a new layout, which plots nothing), the configuration files in
// name order, then the installed printers.
inline constexpr const wchar_t* kNoPlotDevice = L"None";
std::vector<std::wstring> plotDeviceNames();
// In name order.
std::vector<std::wstring> plotStyleTableNames();
// The media of a device of the list (names compare without case); none for an unknown device or
// "None" and an installed printer without a configuration.
std::vector<PlotMedium> plotDeviceMedia(std::wstring_view device);
// What a device of the list drives: a configuration's "device=" (PDF for the host's own PDF
// output) and the driver profile it names ("profile="), or an installed printer itself; empty for
// "None" and an unknown device.
struct PlotDriver {
    std::wstring device;
    std::wstring profile;
};
PlotDriver plotDeviceDriver(std::wstring_view device);
