// Labels never mirror: under MIRROR their corner changes sides with the mirror.
#include "LabelCorners.h"

#include "ge/AcGeLine3d.h"
#include "ge/AcGePlane.h"

#include <gtest/gtest.h>

namespace {

AcGeMatrix3d mirrorAbout(const AcGeVector3d& lineDirection)
{
    const AcGeVector3d normal = lineDirection.crossProduct(AcGeVector3d::kZAxis);
    return AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(3, 4, 0), normal));
}

TEST(LabelCorners, MirrorSwapsSidesAcrossItsAxisAndLeavesOtherValues)
{
    const AcGeMatrix3d vertical = mirrorAbout(AcGeVector3d::kYAxis);
    const AcGeMatrix3d horizontal = mirrorAbout(AcGeVector3d::kXAxis);
    const int aboutVertical[] = {0, 2, 1, 4, 3};
    const int aboutHorizontal[] = {0, 3, 4, 1, 2};
    for (int corner = 1; corner <= 4; ++corner) {
        EXPECT_EQ(mirroredCorner(corner, vertical), aboutVertical[corner]) << corner;
        EXPECT_EQ(mirroredCorner(corner, horizontal), aboutHorizontal[corner]) << corner;
    }
    // A diagonal axis turns both directions by exactly a right angle: nothing swaps.
    EXPECT_EQ(mirroredCorner(1, mirrorAbout(AcGeVector3d(1, 1, 0))), 1);
    for (const int outside : {0, 5, -1})
        EXPECT_EQ(mirroredCorner(outside, vertical), outside);
    EXPECT_EQ(mirroredCorner(1, AcGeMatrix3d::rotation(3.14159265358979, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)),
              4)
        << "the rule itself turns both sides under a half turn; only MIRROR applies it";
}

} // namespace
