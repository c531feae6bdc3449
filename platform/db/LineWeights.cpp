/*
 * Tests a lineweight against a fixed list by exact match, without rounding to a neighbour.
 */
#include "db/LineWeights.h"

#include <algorithm>
#include <array>

// Values are hundredths of a millimetre: 25 is accepted and 26 is not. The negative by-layer,
// by-block and default codes are refused too.
bool isStandardLineWeight(int lineWeight)
{
    static constexpr std::array kStandard = {
        AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt013, AcDb::kLnWt015, AcDb::kLnWt018,
        AcDb::kLnWt020, AcDb::kLnWt025, AcDb::kLnWt030, AcDb::kLnWt035, AcDb::kLnWt040, AcDb::kLnWt050,
        AcDb::kLnWt053, AcDb::kLnWt060, AcDb::kLnWt070, AcDb::kLnWt080, AcDb::kLnWt090, AcDb::kLnWt100,
        AcDb::kLnWt106, AcDb::kLnWt120, AcDb::kLnWt140, AcDb::kLnWt158, AcDb::kLnWt200, AcDb::kLnWt211,
    };
    return std::find(kStandard.begin(), kStandard.end(), lineWeight) != kStandard.end();
}
