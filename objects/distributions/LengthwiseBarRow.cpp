#include "LengthwiseBarRow.h"

#include "BarCounting.h"
#include "BarLengths.h"
#include "DistributionDrawing.h"
#include "DrawnBars.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Adesk::UInt16 kVersionOffsetDiam = 5;
constexpr Adesk::UInt16 kVersionEdgeToBarEdge = 4;

} // namespace

LengthwiseBarRow::LengthwiseBarRow(bool lengthsFollowCircle) : lengthsFollowCircle_(lengthsFollowCircle) {}
LengthwiseBarRow::~LengthwiseBarRow() = default;

Adesk::UInt16 LengthwiseBarRow::plotLength() const
{
    assertReadEnabled();
    return plotLength_;
}

Acad::ErrorStatus LengthwiseBarRow::setPlotLength(Adesk::UInt16 length)
{
    assertWriteEnabled();
    plotLength_ = length;
    return Acad::eOk;
}

Adesk::UInt8 LengthwiseBarRow::countVisible() const
{
    assertReadEnabled();
    return countVisible_;
}

Acad::ErrorStatus LengthwiseBarRow::setCountVisible(Adesk::UInt8 count)
{
    assertWriteEnabled();
    countVisible_ = count;
    return Acad::eOk;
}

AcDbObjectId LengthwiseBarRow::posLaenge() const
{
    assertReadEnabled();
    return posLaenge_;
}

Acad::ErrorStatus LengthwiseBarRow::setPosLaenge(AcDbObjectId labelId)
{
    assertWriteEnabled();
    posLaenge_ = labelId;
    return Acad::eOk;
}

Adesk::UInt16 LengthwiseBarRow::sideDis1() const
{
    assertReadEnabled();
    return sideDis1_;
}

Acad::ErrorStatus LengthwiseBarRow::setSideDis1(Adesk::UInt16 distance)
{
    assertWriteEnabled();
    sideDis1_ = distance;
    return Acad::eOk;
}

Adesk::UInt16 LengthwiseBarRow::sideDis2() const
{
    assertReadEnabled();
    return sideDis2_;
}

Acad::ErrorStatus LengthwiseBarRow::setSideDis2(Adesk::UInt16 distance)
{
    assertWriteEnabled();
    sideDis2_ = distance;
    return Acad::eOk;
}

Adesk::UInt16 LengthwiseBarRow::buildLength() const
{
    assertReadEnabled();
    return buildLength_;
}

Acad::ErrorStatus LengthwiseBarRow::setBuildLength(Adesk::UInt16 length)
{
    assertWriteEnabled();
    buildLength_ = length;
    return Acad::eOk;
}

Adesk::UInt8 LengthwiseBarRow::showSingle() const
{
    assertReadEnabled();
    return showSingle_;
}

Acad::ErrorStatus LengthwiseBarRow::setShowSingle(Adesk::UInt8 show)
{
    assertWriteEnabled();
    if (show == showSingle_)
        return Acad::eOk;
    showSingle_ = show;
    if (show == 0)
        singleBarHidden();
    return Acad::eOk;
}

Adesk::UInt8 LengthwiseBarRow::singleIndex() const
{
    assertReadEnabled();
    return singleIndex_;
}

Acad::ErrorStatus LengthwiseBarRow::setSingleIndex(Adesk::UInt8 index)
{
    assertWriteEnabled();
    singleIndex_ = index;
    return Acad::eOk;
}

Adesk::UInt16 LengthwiseBarRow::modeSingle() const
{
    assertReadEnabled();
    return modeSingle_;
}

Acad::ErrorStatus LengthwiseBarRow::setModeSingle(Adesk::UInt16 mode)
{
    assertWriteEnabled();
    modeSingle_ = mode;
    return Acad::eOk;
}

Adesk::UInt16 LengthwiseBarRow::modeBorder() const
{
    assertReadEnabled();
    return modeBorder_;
}

Acad::ErrorStatus LengthwiseBarRow::setModeBorder(Adesk::UInt16 mode)
{
    assertWriteEnabled();
    modeBorder_ = mode;
    return Acad::eOk;
}

Adesk::UInt16 LengthwiseBarRow::offsetDiam() const
{
    assertReadEnabled();
    return offsetDiam_;
}

Acad::ErrorStatus LengthwiseBarRow::setOffsetDiam(Adesk::UInt16 offsetDiam)
{
    assertWriteEnabled();
    offsetDiam_ = offsetDiam;
    return Acad::eOk;
}

void LengthwiseBarRow::singleBarHidden() {}

int LengthwiseBarRow::getPieces() const
{
    return countByMode();
}

double LengthwiseBarRow::getMinGrid() const
{
    return serviceMinGrid();
}

int LengthwiseBarRow::getMaxPieces() const
{
    return calcPieces(true);
}

double LengthwiseBarRow::sideDiameterShare() const
{
    return offsetDiam() != 0 ? getDiameter() / 2.0 : 0.0;
}

int LengthwiseBarRow::countTurnedRow(bool withMinGrid, double startTurn, double endTurn) const
{
    // A row of no length holds no bars yet.
    const BarRowPath path = barRowPath();
    if (isEqualPoint(path.startPoint(), path.endPoint()))
        return 0;
    const double minimum = getMinGrid();
    double spacing = grid();
    if (isEqualDouble(startTurn, endTurn))
        spacing *= secantOfTurn(startTurn);
    BarCountRule rule;
    rule.length = getAusLength();
    rule.spacing = withMinGrid ? minimum : spacing;
    rule.minimum = minimum;
    rule.emptySlots = emptySlots();
    return countBars(rule);
}

int LengthwiseBarRow::spacingOfTurnedRow(double startTurn, double endTurn) const
{
    double spacing = spacingOfPositions(getAusLength(), getPieces() + emptySlots(), false, 0.0);
    if (isEqualDouble(startTurn, endTurn))
        spacing *= std::cos(startTurn);
    return wholeMillimetres(spacing);
}

int LengthwiseBarRow::largestSideDistance(Adesk::UInt16 sideDistance, double turn) const
{
    const double room = std::trunc(getAusLength() - getMinLength() + sideDistance * secantOfTurn(turn));
    return std::max(0, static_cast<int>(std::trunc(room * std::cos(turn))));
}

void LengthwiseBarRow::checkSinglePosition()
{
    const int count = getPieces();
    if (singleIndex() > count)
        setSingleIndex(static_cast<Adesk::UInt8>(std::clamp(count, 0, 255)));
}

AcArray<double> LengthwiseBarRow::getRealLengths() const
{
    BarLengthRule rule;
    rule.posLaenge = posLaenge();
    rule.posHeraus = posHeraus();
    rule.count = getPieces();
    rule.unit = validUnit();
    rule.reversed = deltaMode() != 0;
    rule.repeatFirst = deltaSide() != 0;
    rule.circular = lengthsFollowCircle_;
    return realBarLengths(rule);
}

AcGeDoubleArray LengthwiseBarRow::getSectionAngles() const
{
    return {};
}

double LengthwiseBarRow::drawnLength(int mode, const AcArray<double>& realLengths, int bar) const
{
    return drawnBarLength(mode, bar < realLengths.length() ? realLengths[bar] : 0.0, buildLength() / validUnit(),
                          plotLength() * drawingFactor());
}

bool LengthwiseBarRow::drawBarLinesAndEnds(AcGiWorldDraw* worldDraw)
{
    AcGePoint3dArray starts, ends;
    if (!calculateLinePoints(starts, ends))
        return false;
    setDistributionTraits(worldDraw, *this);
    drawBarLines(worldDraw, starts, ends);
    drawPathEnds(worldDraw);
    return true;
}

void LengthwiseBarRow::readOffsetDiam(AcDbDwgFiler* filer, Adesk::UInt16 blockVersion)
{
    if (blockVersion >= kVersionOffsetDiam)
        filer->readItem(&offsetDiam_);
    else
        offsetDiam_ = blockVersion == kVersionEdgeToBarEdge ? 1 : 0;
}

void LengthwiseBarRow::takeLabelBuildLength()
{
    if (buildLength() == 0)
        setBuildLength(labelLength(posLaenge()));
}
