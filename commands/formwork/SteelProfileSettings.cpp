/*
 * Copies the steel profile choices between the drawing's stored settings and a beam, with one
 * function for each direction. Both walk the same table of edge keys, so a layer or colour is read
 * back under the key it was written with. Layers are stored by name but held in the request as
 * object ids, so each direction converts them. The unit factor is derived on reading and not
 * written back.
 */
#include "SteelProfileSettings.h"

#include "QZTR_Beam.h"

#include "KOBAR_ArxService.h"

namespace {

struct EdgeKeys {
    const wchar_t* layer;
    const wchar_t* colour;
    int applicationLayer;
};

// The rows must stand in the order of SteelProfileEdge, because the loops below use the enum value
// as the index.
constexpr EdgeKeys kEdgeKeys[kSteelProfileEdgeCount] = {
    {L"steelBeamLayerVisible", L"steelBeamColorVisible", 52},
    {L"steelBeamLayerHidden", L"steelBeamColorHidden", 53},
    {L"steelBeamLayerAxis", L"steelBeamColorAxis", 54}};

} // namespace

void readSteelProfileSettings(KOBAR_ArxService& service, QZTR_Beam& beam)
{
    beam.setFamily(service.getIntData(L"steelBeamLastType"));
    beam.setProfile(service.getIntData(L"steelBeamLastProfile"));
    SteelProfileDrawingRequest& drawing = beam.drawing();
    drawing.specificGravity = service.getIntData(L"steelBeamSpecGrav");
    drawing.view = service.getIntData(L"steelBeamLastView");
    if (drawing.view < kSectionView || drawing.view > kViewFromRight)
        drawing.view = kSectionView;
    drawing.lengthMm = service.getIntData(L"steelBeamLastLength");
    drawing.axes = service.getIntData(L"steelBeamDrawAxis") > 0;
    // The request wants drawing units per mm, so the stored unit is inverted: 10 in a cm drawing
    // gives 0.1.
    drawing.unitFactor = 1.0 / service.getDrawingUnit();
    for (int edge = 0; edge < kSteelProfileEdgeCount; ++edge) {
        const CString name = service.getStrData(kEdgeKeys[edge].layer);
        // An empty name is not looked up; it gets the application's layer, just like a name that
        // yields a null id.
        AcDbObjectId layer = name.IsEmpty() ? AcDbObjectId::kNull : service.getLayerId(name);
        if (layer.isNull())
            layer = service.getLayerId(kEdgeKeys[edge].applicationLayer);
        drawing.layers[edge] = layer;
        drawing.colours[edge] = service.getIntData(kEdgeKeys[edge].colour);
    }
}

void writeSteelProfileSettings(KOBAR_ArxService& service, const QZTR_Beam& beam)
{
    const SteelProfileDrawingRequest& drawing = beam.drawing();
    service.setData(L"steelBeamLastType", beam.family());
    service.setData(L"steelBeamLastProfile", beam.profile());
    service.setData(L"steelBeamSpecGrav", drawing.specificGravity);
    service.setData(L"steelBeamLastView", drawing.view);
    service.setData(L"steelBeamLastLength", drawing.lengthMm);
    service.setData(L"steelBeamDrawAxis", drawing.axes ? 1 : 0);
    for (int edge = 0; edge < kSteelProfileEdgeCount; ++edge) {
        service.setData(kEdgeKeys[edge].layer, service.getLayerName(drawing.layers[edge]));
        service.setData(kEdgeKeys[edge].colour, drawing.colours[edge]);
    }
}
