/*
 * Moves a mesh with the cursor by setting its base point to the sampled point plus a corner
 * offset. run() repeats the drag: a keyword replaces the offset and starts another round, a point
 * accepts the mesh, and another result ends it unaccepted. During a drag, sampler() fills last_
 * and update() applies it. The jig doesn't free the mesh; that stays with the caller.
 */
#include "KOBAR_MeshJig.h"

#include "MeshTexts.h"

#include "JigSample.h"

#include "MatteGeometry.h"
#include "QZTRMatte.h"

KOBAR_MeshJig::KOBAR_MeshJig(KOBAR_ArxService& service, QZTRMatte* mesh) : service_(service), mesh_(mesh) {}

void KOBAR_MeshJig::run()
{
    for (;;) {
        const CommandPrompt prompt = meshPrompt(
            service_, kMeshJigPrompt, {kLowerLeftKeyword, kUpperLeftKeyword, kLowerRightKeyword, kUpperRightKeyword});
        keywordList_ = prompt.keywordList;
        setDispPrompt(prompt.text);
        const DragStatus status = drag();
        // The sheet's size in drawing units.
        const double unit = validMatteUnit(mesh_->unit());
        const double length = mesh_->length() / unit;
        const double width = mesh_->width() / unit;
        switch (status) {
        case kNormal:
            accepted_ = true;
            // A point equal to the last one leaves the drag unchanged, but a corner chosen just
            // before must still move the sheet.
            update();
            return;
        // Keyword results follow the order of the keywords given to meshPrompt. The offset leads
        // from the chosen corner back to the base corner: with length 600 and width 230 in drawing
        // units, kKW4 gives (-600, -230), which puts the far corner under the cursor.
        case kKW1:
            cornerOffset_.set(0.0, 0.0, 0.0);
            break;
        case kKW2:
            cornerOffset_.set(0.0, -width, 0.0);
            break;
        case kKW3:
            cornerOffset_.set(-length, 0.0, 0.0);
            break;
        case kKW4:
            cornerOffset_.set(-length, -width, 0.0);
            break;
        default:
            return;
        }
    }
}

AcEdJig::DragStatus KOBAR_MeshJig::sampler()
{
    // An empty response is accepted as input, so Enter ends the drag without a point and run()
    // leaves accepted_ false.
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted |
                                                        kNoDwgLimitsChecking | kNullResponseAccepted));
    setSpecialCursorType(kNoSpecialCursor);
    setKeywordList(keywordList_);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, last_);
}

Adesk::Boolean KOBAR_MeshJig::update()
{
    mesh_->setBasePoint(last_ + cornerOffset_);
    return Adesk::kTrue;
}

AcDbEntity* KOBAR_MeshJig::entity() const
{
    return mesh_;
}
