/*
 * Looks up a configuration's rotation in a fixed table with one angle for upright and one for
 * turned paper.
 */
#include "PlotRotation.h"

namespace {

// One row per configuration; a new one needs only a row here.
struct ConfigurationRotation {
    const wchar_t* configuration;
    AcDbPlotSettings::PlotRotation upright;
    AcDbPlotSettings::PlotRotation turned;
};

// The configurations are compared without case.
constexpr ConfigurationRotation kRotations[] = {
    {L"kobar_acad_plt.pc3", AcDbPlotSettings::k270degrees, AcDbPlotSettings::k180degrees},
    {L"kobar_acad_pdf.pc3", AcDbPlotSettings::k0degrees, AcDbPlotSettings::k270degrees},
    {L"kobar_xchg_pdf.pc3", AcDbPlotSettings::k0degrees, AcDbPlotSettings::k270degrees},
    {L"kobar_xch6_pdf.pc3", AcDbPlotSettings::k0degrees, AcDbPlotSettings::k270degrees},
    {L"kobar_brics_pdf.pc3", AcDbPlotSettings::k0degrees, AcDbPlotSettings::k270degrees},
};

} // namespace

AcDbPlotSettings::PlotRotation plotRotationFor(const CString& configuration, bool turned)
{
    // "KOBAR_ACAD_PDF.PC3" matches the second row despite its case: turned gives 270 degrees,
    // upright 0.
    for (const ConfigurationRotation& known : kRotations)
        if (configuration.CompareNoCase(known.configuration) == 0)
            return turned ? known.turned : known.upright;
    return AcDbPlotSettings::k0degrees;
}
