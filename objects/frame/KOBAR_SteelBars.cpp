#include "KOBAR_SteelBars.h"

#include "HerausContainer.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"

#include "db/AcDbObjectPointer.h"

#include <algorithm>

namespace {

// The numbers a drawing's positions can have, pasted ones (negative) included.
constexpr int kLowestNumber = -1000;
constexpr int kHighestNumber = 1000;

// Bar shapes and special shapes are numbered together; false for anything else.
bool positionNumber(AcDbObjectId id, int& number)
{
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return false;
    if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(entity.object()))
        number = shape->number();
    else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(entity.object()))
        number = special->number();
    else
        return false;
    return true;
}

} // namespace

bool KOBAR_SteelBars::collectPositions(int from, int to)
{
    positions_.clear();
    if (from == 0 && to == 0) {
        from = kLowestNumber;
        to = kHighestNumber;
    }
    AcDbObjectIdArray shapes;
    {
        AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
        if (container.openStatus() != Acad::eOk)
            return false;
        shapes = container->getPosHerausArray();
    }
    for (const AcDbObjectId& shapeId : shapes) {
        int number = 0;
        if (positionNumber(shapeId, number) && number >= from && number <= to)
            positions_.push_back({number, shapeId});
    }
    std::stable_sort(positions_.begin(), positions_.end(),
                     [](const Position& a, const Position& b) { return a.number < b.number; });
    return true;
}

int KOBAR_SteelBars::getNextNumber() const
{
    int highest = 0;
    for (const Position& position : positions_)
        highest = std::max(highest, position.number);
    return highest + 1;
}

void KOBAR_SteelBars::reverseOrder()
{
    std::reverse(positions_.begin(), positions_.end());
}

int KOBAR_SteelBars::getNumberAt(int index) const
{
    return index >= 0 && index < count() ? positions_[static_cast<std::size_t>(index)].number : 0;
}

AcDbObjectId KOBAR_SteelBars::getIdAt(int index) const
{
    return index >= 0 && index < count() ? positions_[static_cast<std::size_t>(index)].id : AcDbObjectId::kNull;
}
