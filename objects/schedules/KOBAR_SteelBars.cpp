#include "KOBAR_SteelBars.h"

#include "PositionsReadOnce.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"

#include "KobarDictionary.h"

#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

#include <algorithm>

namespace {

// Bar shapes and special shapes are numbered together; false for anything else.
bool readPosition(AcDbObjectId id, int& number, int& kind)
{
    const PositionsReadOnce::Numbered read = PositionsReadOnce::numbered(id, [id] {
        PositionsReadOnce::Numbered numbered;
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return numbered;
        if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(entity.object()))
            numbered = {true, shape->number(), KOBAR_SteelBars::kBarShape};
        else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(entity.object()))
            numbered = {true, special->number(), KOBAR_SteelBars::kSpecialShape};
        return numbered;
    });
    if (!read.isPosition)
        return false;
    number = read.number;
    kind = read.kind;
    return true;
}

// The shapes the working drawing's position container lists; false when it cannot be opened.
bool listedShapes(AcDbObjectIdArray& shapes)
{
    const AcDbObjectId containerId =
        kobarEntryId(acdbHostApplicationServices()->workingDatabase(), kPosHerausContainerKey);
    if (containerId.isNull())
        return true;
    AcDbObjectPointer<QZTRPosHerausContainer> container(containerId, AcDb::kForRead);
    if (container.openStatus() != Acad::eOk)
        return false;
    shapes = container->getPosHerausArray();
    return true;
}

} // namespace

bool KOBAR_SteelBars::collects(int number, int from, int to)
{
    return from == 0 || to == 0 ? number >= kLowestNumber && number <= kHighestNumber : number >= from && number <= to;
}

bool KOBAR_SteelBars::collectPositions(int from, int to)
{
    positions_.clear();
    AcDbObjectIdArray shapes;
    if (!listedShapes(shapes))
        return false;
    for (const AcDbObjectId& shapeId : shapes) {
        int number = 0;
        int kind = kBarShape;
        if (readPosition(shapeId, number, kind) && collects(number, from, to))
            positions_.push_back({number, kind, shapeId});
    }
    std::stable_sort(positions_.begin(), positions_.end(),
                     [](const Position& a, const Position& b) { return a.number < b.number; });
    return true;
}

bool KOBAR_SteelBars::numberOf(AcDbObjectId id, int& number)
{
    int kind = kBarShape;
    return readPosition(id, number, kind);
}

bool KOBAR_SteelBars::drawingHasBarShape()
{
    AcDbObjectIdArray shapes;
    if (!listedShapes(shapes))
        return false;
    return std::any_of(shapes.begin(), shapes.end(), [](const AcDbObjectId& id) {
        const AcRxClass* shapeClass = id.objectClass();
        return !id.isErased() && shapeClass != nullptr && shapeClass->isDerivedFrom(QZTRPosHeraus::desc());
    });
}

int KOBAR_SteelBars::getNextNumber() const
{
    const std::vector<int> next = getFreeNumbers(1);
    return next.empty() ? 0 : next.front();
}

std::vector<int> KOBAR_SteelBars::getFreeNumbers(int count) const
{
    std::vector<bool> taken(kHighestNumber + 1, false);
    int highest = 0;
    for (const Position& position : positions_) {
        if (position.number <= 0 || position.number > kHighestNumber)
            continue;
        highest = std::max(highest, position.number);
        taken[static_cast<std::size_t>(position.number)] = true;
    }
    std::vector<int> numbers;
    for (int number = highest + 1; number <= kHighestNumber && static_cast<int>(numbers.size()) < count; ++number)
        numbers.push_back(number);
    for (int number = 1; number <= highest && static_cast<int>(numbers.size()) < count; ++number)
        if (!taken[static_cast<std::size_t>(number)])
            numbers.push_back(number);
    return numbers;
}

void KOBAR_SteelBars::reverseOrder()
{
    std::reverse(positions_.begin(), positions_.end());
}

const KOBAR_SteelBars::Position* KOBAR_SteelBars::at(int index) const
{
    return index >= 0 && index < getCount() ? &positions_[static_cast<std::size_t>(index)] : nullptr;
}

int KOBAR_SteelBars::getNumberAt(int index) const
{
    const Position* position = at(index);
    return position != nullptr ? position->number : 0;
}

int KOBAR_SteelBars::getKindAt(int index) const
{
    const Position* position = at(index);
    return position != nullptr ? position->kind : -1;
}

AcDbObjectId KOBAR_SteelBars::getIdAt(int index) const
{
    const Position* position = at(index);
    return position != nullptr ? position->id : AcDbObjectId::kNull;
}

AcDbObjectId KOBAR_SteelBars::getIdOfNumber(int number) const
{
    const auto found = std::find_if(positions_.begin(), positions_.end(),
                                    [number](const Position& position) { return position.number == number; });
    return found != positions_.end() ? found->id : AcDbObjectId::kNull;
}

int KOBAR_SteelBars::getNumberOfId(AcDbObjectId id) const
{
    const auto found = std::find_if(positions_.begin(), positions_.end(),
                                    [id](const Position& position) { return position.id == id; });
    return found != positions_.end() ? found->number : 0;
}

bool KOBAR_SteelBars::hasNumber(int number) const
{
    return !getIdOfNumber(number).isNull();
}

bool KOBAR_SteelBars::findNumber(int number, int& index) const
{
    const auto found = std::find_if(positions_.begin(), positions_.end(),
                                    [number](const Position& position) { return position.number == number; });
    if (found == positions_.end())
        return false;
    index = static_cast<int>(found - positions_.begin());
    return true;
}
