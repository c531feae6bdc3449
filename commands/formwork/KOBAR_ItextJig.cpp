/*
 * Lets the user place and turn a temporary reference to the inscription's block. dragItextBlock
 * creates the reference, runs the jig on it and hands back position and rotation; the reference
 * itself is never added to the drawing and is deleted on return.
 */
#include "KOBAR_ItextJig.h"

#include "GeometryHelpers.h"

#include "db/AcDbBlockReference.h"

#include <memory>

namespace {

constexpr int kPositionPrompt = 8;
constexpr int kAnglePrompt = 9;

} // namespace

KOBAR_ItextJig::KOBAR_ItextJig(KOBAR_ArxService& service, AcDbBlockReference* reference)
    : KOBAR_BlockRefJig(service, reference, kPositionPrompt, kAnglePrompt)
{
}

bool dragItextBlock(KOBAR_ArxService& service, AcDbObjectId blockId, AcGePoint3d& point, double& angle)
{
    const auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, blockId);
    // The starting angle, kept when the user gives none, has to be converted because the reference
    // stores its rotation in world terms.
    reference->setRotation(ucsAngleToWcs(0.0));
    KOBAR_ItextJig jig(service, reference.get());
    jig.run();
    if (!jig.isAccepted())
        return false;
    // The outputs are written only after an accepted drag, so a caller's values survive a
    // cancelled one.
    point = reference->position();
    angle = reference->rotation();
    return true;
}
