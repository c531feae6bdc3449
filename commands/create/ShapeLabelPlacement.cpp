#include "ShapeLabelPlacement.h"

#include "KOBAR_LabelJig.h"

#include "QZTRBezHeraus.h"

#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include <memory>

namespace {

// Layers and styles of the service by number.
constexpr int kLayerLabel = 17;
constexpr int kLayerLabelRing = 18;
constexpr int kLayerLabelNumber = 19;
constexpr int kLayerLabelText = 20;
constexpr int kLayerLabelSingle = 21;
constexpr int kStyleLabelNumber = 6;
constexpr int kStyleLabelText = 7;
constexpr int kStyleLabelSingle = 8;
constexpr Adesk::UInt16 kColourByLayer = 256;

std::unique_ptr<QZTRBezHeraus> newLabel(KOBAR_ArxService& service, AcDbObjectId positionId)
{
    auto label = std::make_unique<QZTRBezHeraus>();
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    label->setBaseVector(direction.rotateBy(service.getUCSRotation(), AcGeVector3d::kZAxis));
    label->setPosHeraus(positionId);
    label->setLayer(service.getLayerId(kLayerLabel));
    label->setColorIndex(kColourByLayer);
    label->setStyleNumber(service.getStyleId(kStyleLabelNumber));
    label->setStyleText(service.getStyleId(kStyleLabelText));
    label->setStyleSingle(service.getStyleId(kStyleLabelSingle));
    label->setLayerRing(service.getLayerId(kLayerLabelRing));
    label->setLayerNumber(service.getLayerId(kLayerLabelNumber));
    label->setLayerText(service.getLayerId(kLayerLabelText));
    label->setLayerSingle(service.getLayerId(kLayerLabelSingle));
    return label;
}

} // namespace

AcDbObjectId placeShapeLabel(KOBAR_ArxService& service, AcDbObjectId shapeId)
{
    std::unique_ptr<QZTRBezHeraus> label = newLabel(service, shapeId);
    KOBAR_LabelJig labelJig(label.get());
    if (!labelJig.doIt(service))
        return AcDbObjectId::kNull;
    AcDbObjectId labelId;
    if (!appendToModelSpace(labelId, label.get(), true))
        return AcDbObjectId::kNull;
    label.release();
    return labelId;
}
