#pragma once
#include "db/AcDbObject.h"

#include <string>

// How a layout is plotted: the device configuration, paper, units, scale, rotation, area and the
// plot style table. The plot-settings validator (db/AcDbPlotSettingsValidator.h) sets the
// device-dependent values.
class AcDbPlotSettings : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbPlotSettings);

    enum PlotPaperUnits { kInches = 0, kMillimeters = 1, kPixels = 2 };
    enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
    enum PlotType { kDisplay = 0, kExtents = 1, kLimits = 2, kView = 3, kWindow = 4, kLayout = 5 };

    AcDbPlotSettings();
    ~AcDbPlotSettings() override;

    // The text forms stay valid while the object is open and unchanged.
    Acad::ErrorStatus getPlotSettingsName(const ACHAR*& name) const;
    Acad::ErrorStatus setPlotSettingsName(const ACHAR* name);
    Acad::ErrorStatus getPlotCfgName(const ACHAR*& name) const;
    Acad::ErrorStatus getCanonicalMediaName(const ACHAR*& name) const;
    Acad::ErrorStatus getCurrentStyleSheet(const ACHAR*& name) const;

    // Width and height of the paper in millimetres, before rotation.
    Acad::ErrorStatus getPlotPaperSize(double& width, double& height) const;
    PlotPaperUnits plotPaperUnits() const;
    PlotRotation plotRotation() const;
    PlotType plotType() const;
    // Paper units per drawing units as numerator / denominator.
    Acad::ErrorStatus getCustomPrintScale(double& numerator, double& denominator) const;
    Acad::ErrorStatus getPlotOrigin(double& x, double& y) const;
    Acad::ErrorStatus getPlotWindowArea(double& xMin, double& yMin, double& xMax, double& yMax) const;

    bool plotPlotStyles() const;
    Acad::ErrorStatus setPlotPlotStyles(bool plot);
    bool showPlotStyles() const;
    Acad::ErrorStatus setShowPlotStyles(bool show);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    // The device-dependent values are set through the validator, which checks them against the
    // devices, media and style tables the host has; a new layout starts with the host's own.
    friend class AcDbPlotSettingsValidator;
    friend class LayoutBlocks;
    Acad::ErrorStatus setPlotCfgName(const ACHAR* name);
    Acad::ErrorStatus setCanonicalMediaName(const ACHAR* name);
    Acad::ErrorStatus setCurrentStyleSheet(const ACHAR* name);
    Acad::ErrorStatus setPlotPaperSize(double width, double height);
    Acad::ErrorStatus setPlotPaperUnits(PlotPaperUnits units);
    Acad::ErrorStatus setPlotRotation(PlotRotation rotation);
    Acad::ErrorStatus setPlotType(PlotType type);
    Acad::ErrorStatus setCustomPrintScale(double numerator, double denominator);
    Acad::ErrorStatus setPlotOrigin(double x, double y);
    Acad::ErrorStatus setPlotWindowArea(double xMin, double yMin, double xMax, double yMax);

    Acad::ErrorStatus getText(const std::wstring& field, const ACHAR*& text) const;
    Acad::ErrorStatus setText(std::wstring& field, const ACHAR* text);

    std::wstring plotSettingsName_;
    std::wstring plotCfgName_;
    std::wstring canonicalMediaName_;
    std::wstring currentStyleSheet_;
    double paperWidth_ = 0.0;
    double paperHeight_ = 0.0;
    PlotPaperUnits paperUnits_ = kMillimeters;
    PlotRotation rotation_ = k0degrees;
    PlotType plotType_ = kLayout;
    double scaleNumerator_ = 1.0;
    double scaleDenominator_ = 1.0;
    double originX_ = 0.0;
    double originY_ = 0.0;
    double windowXMin_ = 0.0;
    double windowYMin_ = 0.0;
    double windowXMax_ = 0.0;
    double windowYMax_ = 0.0;
    bool plotPlotStyles_ = true;
    bool showPlotStyles_ = false;
};
