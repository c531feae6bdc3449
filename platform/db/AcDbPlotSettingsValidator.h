#pragma once
// Sets the device-dependent values of plot settings, checked against what the host can plot with
// (db/PlotDevices.h): the device, its media, the plot style table; and the values that depend on
// them (units, scale, rotation, origin, window, plot type). The settings are open for write.
// The device and style table lists are read on first use and read again by refreshLists.
#include "db/AcDbPlotSettings.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <vector>

struct PlotMedium;

class AcDbPlotSettingsValidator {
public:
    Acad::ErrorStatus plotDeviceList(AcArray<CString>& devices);
    Acad::ErrorStatus plotStyleSheetList(AcArray<CString>& styleSheets);
    // Reads the devices and style tables again (files may have come or gone) for the settings.
    Acad::ErrorStatus refreshLists(AcDbPlotSettings* settings);

    // A device of the list, spelt as the list spells it. Without a medium the settings keep theirs
    // when the device offers it, else take the device's first; a medium given must be the device's.
    // eInvalidInput for a device or medium not offered.
    Acad::ErrorStatus setPlotCfgName(AcDbPlotSettings* settings, const ACHAR* device, const ACHAR* mediumName = nullptr);
    // A table of the list, or "" for none; eInvalidInput for another.
    Acad::ErrorStatus setCurrentStyleSheet(AcDbPlotSettings* settings, const ACHAR* styleSheet);
    // The media of the settings' device, in the device's order.
    Acad::ErrorStatus canonicalMediaNameList(AcDbPlotSettings* settings, AcArray<CString>& mediumNames);
    // eInvalidInput for a name the settings' device does not offer.
    Acad::ErrorStatus getLocaleMediaName(AcDbPlotSettings* settings, const ACHAR* canonicalName, CString& localeName);
    // The medium and its paper size; eInvalidInput for one the device does not offer.
    Acad::ErrorStatus setCanonicalMediaName(AcDbPlotSettings* settings, const ACHAR* mediumName);

    Acad::ErrorStatus setPlotPaperUnits(AcDbPlotSettings* settings, AcDbPlotSettings::PlotPaperUnits units);
    Acad::ErrorStatus setCustomPrintScale(AcDbPlotSettings* settings, double numerator, double denominator);
    Acad::ErrorStatus setPlotRotation(AcDbPlotSettings* settings, AcDbPlotSettings::PlotRotation rotation);
    Acad::ErrorStatus setPlotOrigin(AcDbPlotSettings* settings, double x, double y);
    Acad::ErrorStatus setPlotWindowArea(AcDbPlotSettings* settings, double xMin, double yMin, double xMax, double yMax);
    Acad::ErrorStatus setPlotType(AcDbPlotSettings* settings, AcDbPlotSettings::PlotType type);

private:
    void readLists();
    // The list's spelling of a device; empty when it is none of the list.
    std::wstring listedDevice(const wchar_t* device);
    std::vector<PlotMedium> mediaOf(const AcDbPlotSettings& settings) const;
    // The medium's name and paper size; none empties the name.
    static Acad::ErrorStatus takeMedium(AcDbPlotSettings& settings, const PlotMedium* medium);

    bool listsRead_ = false;
    std::vector<std::wstring> devices_;
    std::vector<std::wstring> styleSheets_;
};
