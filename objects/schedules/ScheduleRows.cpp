#include "ScheduleRows.h"

#include "PieceCounts.h"
#include "PositionsReadOnce.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "NumberText.h"

#include "db/AcDbObjectPointer.h"

SchedulePosition readSchedulePosition(AcDbObjectId shapeId)
{
    return PositionsReadOnce::row(shapeId, [shapeId] {
        SchedulePosition position;
        AcDbEntityPointer entity(shapeId, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return position;
        if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(entity.object())) {
            position.pieces = shape->getPieces();
            position.multi = shape->multi();
            position.diameter = shape->diameter();
            position.length = shape->getLength();
            position.variable = shape->hasDelta();
        } else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(entity.object())) {
            position.pieces = special->getPieces();
            position.multi = special->multi();
            position.diameter = special->diameter();
            position.length = special->getLength();
        }
        return position;
    });
}

CString twoDecimals(double value)
{
    return doubleToString(value, 2, 0);
}

double printedValue(const CString& text)
{
    CString number = text;
    number.Replace(L',', L'.');
    return textToDouble(number);
}

ScheduleRowTexts scheduleRowTexts(const SchedulePosition& position, double weightPerMetre)
{
    ScheduleRowTexts texts;
    const double barLength = position.length / 1000.0;
    const double metres = position.pieces * barLength * position.multi;
    texts.pieces = intToString(multipliedPieces(position.multi, position.pieces));
    texts.diameter = intToString(position.diameter);
    texts.length = twoDecimals(barLength);
    texts.metres = twoDecimals(metres);
    texts.weight = twoDecimals(metres * weightPerMetre);
    texts.printedMetres = printedValue(texts.metres);
    texts.printedWeight = printedValue(texts.weight);
    return texts;
}

int weightGroup(int diameter)
{
    if (diameter < 12)
        return 1;
    if (diameter < 20)
        return 2;
    return diameter <= 35 ? 3 : 4;
}

std::vector<ColumnHeading> quantityHeadings(const std::function<CString(const wchar_t*)>& translate,
                                            bool plainDiameterSign, double metresX, double weightX)
{
    return {
        {5.0, translate(L"Pos."), CString()},
        {16.0, translate(L"Stk."), CString()},
        {27.0, plainDiameterSign ? L"ø" : L"Ø", L"[mm]"},
        {40.5, translate(L"Länge"), L"[m]"},
        {metresX, translate(L"Summe"), L"[" + translate(L"Lfm") + L"]"},
        {weightX, translate(L"Gewicht"), L"[kg]"},
    };
}
