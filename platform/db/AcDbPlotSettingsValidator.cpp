/*
 * Checks plot settings against the devices, media and style tables that the host reports, then
 * stores them through the setters of AcDbPlotSettings. Methods that take settings first test that
 * the object is given and suitably open. Device and style table names are cached on first need and
 * stay until refreshLists; media are asked for on each call. Names match without regard to case,
 * and the host's spelling is what gets stored. Units, scale, rotation, origin, window and type are
 * passed on for the settings' own range checks.
 */
#include "db/AcDbPlotSettingsValidator.h"

#include "db/PlotDevices.h"
#include "win/TextCase.h"

#include <algorithm>

namespace {

// Turns a null pointer or a missing write opening into an error code, so that the setters'
// assertWriteEnabled is not reached without write access.
Acad::ErrorStatus writable(const AcDbPlotSettings* settings)
{
    if (settings == nullptr)
        return Acad::eInvalidInput;
    return settings->isWriteEnabled() ? Acad::eOk : Acad::eNotOpenForWrite;
}

// The counterpart for reading, needed before the getters that assert read access.
Acad::ErrorStatus readable(const AcDbPlotSettings* settings)
{
    if (settings == nullptr)
        return Acad::eInvalidInput;
    return settings->isReadEnabled() ? Acad::eOk : Acad::eNotOpenForRead;
}

// The result points into `media`, so that vector must outlive it; callers keep theirs in a local
// variable for this reason. A null name finds nothing.
const PlotMedium* findMedium(const std::vector<PlotMedium>& media, const wchar_t* canonicalName)
{
    if (canonicalName == nullptr)
        return nullptr;
    const auto found = std::find_if(media.begin(), media.end(), [&](const PlotMedium& medium) {
        return compareNoCase(medium.canonicalName, canonicalName) == 0;
    });
    return found == media.end() ? nullptr : &*found;
}

} // namespace

// Stores a medium's name and its paper size together, so that the two agree. A null medium clears
// the name and leaves the paper size alone; that happens for a device that has no media.
Acad::ErrorStatus AcDbPlotSettingsValidator::takeMedium(AcDbPlotSettings& settings, const PlotMedium* medium)
{
    if (medium == nullptr)
        return settings.setCanonicalMediaName(L"");
    const Acad::ErrorStatus status = settings.setCanonicalMediaName(medium->canonicalName.c_str());
    return status != Acad::eOk ? status : settings.setPlotPaperSize(medium->width, medium->height);
}

// Replaces both lists in one go, since a single flag covers them.
void AcDbPlotSettingsValidator::readLists()
{
    devices_ = plotDeviceNames();
    styleSheets_ = plotStyleTableNames();
    listsRead_ = true;
}

// Returns the host's spelling of a device name, or an empty string when the name is null or not
// listed. With "Plotter A" in the list, "PLOTTER A" gives "Plotter A".
std::wstring AcDbPlotSettingsValidator::listedDevice(const wchar_t* device)
{
    if (!listsRead_)
        readLists();
    if (device == nullptr)
        return {};
    const auto found = std::find_if(devices_.begin(), devices_.end(),
                                    [&](const std::wstring& listed) { return compareNoCase(listed, device) == 0; });
    return found == devices_.end() ? std::wstring() : *found;
}

std::vector<PlotMedium> AcDbPlotSettingsValidator::mediaOf(const AcDbPlotSettings& settings) const
{
    const ACHAR* device = nullptr;
    // The status needs no test: this getter returns eOk and sets the pointer whenever read access
    // holds, which the callers have made sure of.
    settings.getPlotCfgName(device);
    return plotDeviceMedia(device);
}

// Fills the caller's array with copies of the cached names, replacing what it held.
Acad::ErrorStatus AcDbPlotSettingsValidator::plotDeviceList(AcArray<CString>& devices)
{
    if (!listsRead_)
        readLists();
    devices.removeAll();
    for (const std::wstring& device : devices_)
        devices.append(CString(device.c_str()));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::plotStyleSheetList(AcArray<CString>& styleSheets)
{
    if (!listsRead_)
        readLists();
    styleSheets.removeAll();
    for (const std::wstring& styleSheet : styleSheets_)
        styleSheets.append(CString(styleSheet.c_str()));
    return Acad::eOk;
}

// The settings serve just for the access test and are not changed, even if their device is no
// longer listed after the reread.
Acad::ErrorStatus AcDbPlotSettingsValidator::refreshLists(AcDbPlotSettings* settings)
{
    if (const Acad::ErrorStatus status = readable(settings); status != Acad::eOk)
        return status;
    readLists();
    return Acad::eOk;
}

// Picks the medium in this order: the one named, else the present one if the new device has it
// too, else the device's first, else none. With no name given and "A4" set, a device with A3 and
// A4 keeps A4, and one with A3 and A5 gets A3. An unknown device or medium name fails before
// anything is stored.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotCfgName(AcDbPlotSettings* settings, const ACHAR* device,
                                                            const ACHAR* mediumName)
{
    if (const Acad::ErrorStatus status = writable(settings); status != Acad::eOk)
        return status;
    const std::wstring listed = listedDevice(device);
    if (listed.empty())
        return Acad::eInvalidInput;
    const std::vector<PlotMedium> media = plotDeviceMedia(listed);
    const PlotMedium* medium = findMedium(media, mediumName);
    if (mediumName != nullptr && medium == nullptr)
        return Acad::eInvalidInput;
    if (medium == nullptr) {
        const ACHAR* current = nullptr;
        settings->getCanonicalMediaName(current);
        // `current` points into the settings' own text, so it is used before takeMedium replaces
        // that text; the medium found points into `media` instead.
        medium = findMedium(media, current);
    }
    if (medium == nullptr && !media.empty())
        medium = &media.front();
    const Acad::ErrorStatus status = settings->setPlotCfgName(listed.c_str());
    return status != Acad::eOk ? status : takeMedium(*settings, medium);
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCurrentStyleSheet(AcDbPlotSettings* settings, const ACHAR* styleSheet)
{
    if (const Acad::ErrorStatus status = writable(settings); status != Acad::eOk)
        return status;
    if (styleSheet == nullptr)
        return Acad::eInvalidInput;
    // An empty name means no style table and is accepted without consulting the list.
    if (*styleSheet == L'\0')
        return settings->setCurrentStyleSheet(L"");
    if (!listsRead_)
        readLists();
    const auto found = std::find_if(styleSheets_.begin(), styleSheets_.end(),
                                    [&](const std::wstring& listed) { return compareNoCase(listed, styleSheet) == 0; });
    return found == styleSheets_.end() ? Acad::eInvalidInput : settings->setCurrentStyleSheet(found->c_str());
}

Acad::ErrorStatus AcDbPlotSettingsValidator::canonicalMediaNameList(AcDbPlotSettings* settings,
                                                                    AcArray<CString>& mediumNames)
{
    if (const Acad::ErrorStatus status = readable(settings); status != Acad::eOk)
        return status;
    mediumNames.removeAll();
    // The vector returned by mediaOf lives until the loop ends, so the references into it stay
    // valid.
    for (const PlotMedium& medium : mediaOf(*settings))
        mediumNames.append(CString(medium.canonicalName.c_str()));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::getLocaleMediaName(AcDbPlotSettings* settings, const ACHAR* canonicalName,
                                                                CString& localeName)
{
    if (const Acad::ErrorStatus status = readable(settings); status != Acad::eOk)
        return status;
    // Held in a local because `medium` points into it until the locale name has been copied. If
    // the medium is not found, localeName is left untouched.
    const std::vector<PlotMedium> media = mediaOf(*settings);
    const PlotMedium* medium = findMedium(media, canonicalName);
    if (medium == nullptr)
        return Acad::eInvalidInput;
    localeName = medium->localeName.c_str();
    return Acad::eOk;
}

// Sets the paper size along with the name, through takeMedium. A null name is an error here,
// whereas setPlotCfgName takes it as a request to choose.
Acad::ErrorStatus AcDbPlotSettingsValidator::setCanonicalMediaName(AcDbPlotSettings* settings, const ACHAR* mediumName)
{
    if (const Acad::ErrorStatus status = writable(settings); status != Acad::eOk)
        return status;
    const std::vector<PlotMedium> media = mediaOf(*settings);
    const PlotMedium* medium = findMedium(media, mediumName);
    return medium == nullptr ? Acad::eInvalidInput : takeMedium(*settings, medium);
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotPaperUnits(AcDbPlotSettings* settings,
                                                               AcDbPlotSettings::PlotPaperUnits units)
{
    const Acad::ErrorStatus status = writable(settings);
    return status != Acad::eOk ? status : settings->setPlotPaperUnits(units);
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCustomPrintScale(AcDbPlotSettings* settings, double numerator,
                                                                 double denominator)
{
    const Acad::ErrorStatus status = writable(settings);
    return status != Acad::eOk ? status : settings->setCustomPrintScale(numerator, denominator);
}

// Only the rotation changes; the stored paper width and height are not swapped, as they describe
// the paper before rotation.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotRotation(AcDbPlotSettings* settings,
                                                             AcDbPlotSettings::PlotRotation rotation)
{
    const Acad::ErrorStatus status = writable(settings);
    return status != Acad::eOk ? status : settings->setPlotRotation(rotation);
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotOrigin(AcDbPlotSettings* settings, double x, double y)
{
    const Acad::ErrorStatus status = writable(settings);
    return status != Acad::eOk ? status : settings->setPlotOrigin(x, y);
}

// The corners may be given in any order, as the settings sort them.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotWindowArea(AcDbPlotSettings* settings, double xMin, double yMin,
                                                               double xMax, double yMax)
{
    const Acad::ErrorStatus status = writable(settings);
    return status != Acad::eOk ? status : settings->setPlotWindowArea(xMin, yMin, xMax, yMax);
}

// Any type in range is accepted on its own: kWindow does not require that a window area was set
// before.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotType(AcDbPlotSettings* settings, AcDbPlotSettings::PlotType type)
{
    const Acad::ErrorStatus status = writable(settings);
    return status != Acad::eOk ? status : settings->setPlotType(type);
}
