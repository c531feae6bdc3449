/*
 * Turns a position index into command scripts, all in text. cellOf finds the corner of the
 * position's square, the Cell's call operator shifts each offset from that corner into an "x,y"
 * answer, and positionCommands joins these with prompts and dialog answers. The scripts build on
 * each other: later ones pick what earlier ones drew, so they have to be run in the order
 * returned.
 */
#include "BuildingScript.h"

namespace BuildingScript {

namespace {

std::wstring numberText(double value)
{
    // std::to_wstring writes six decimals: 1.25 comes as "1.250000" and ends as "1.25", 500 as
    // "500.000000" and ends as "500". The decimal point stops the trimming, so the zeros of 500
    // itself stay.
    std::wstring text = std::to_wstring(value);
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.back() == L'.')
        text.pop_back();
    return text;
}

} // namespace

std::wstring Cell::operator()(double dx, double dy) const
{
    return numberText(x + dx) + L"," + numberText(y + dy);
}

Cell cellOf(int position)
{
    // The integer division gives the row: position 27 is column 2 of row 1, so its corner is
    // (10000, 5000).
    return {(position % kCellsInARow) * kCell, static_cast<double>(position / kCellsInARow) * kCell};
}

std::vector<std::wstring> positionCommands(int position)
{
    const Cell c = cellOf(position);
    const std::wstring number = std::to_wstring(position + 1);
    const double y = kDistributionY;
    const std::wstring segmentLabel = L"pick " + c(kSegmentLabel.x, kSegmentLabel.y);
    std::vector<std::wstring> commands;
    commands.push_back(L"PLINE\n" + c(0, 0) + L"\n" + c(1000, 0) + L"\n" + c(1000, 500) + L"\n\n");
    commands.push_back(L"_POSMAIN\npick " + c(500, 0) + L"\ndialog 110\nok\n" + c(0, kShapeY) + L"\n" +
                       c(1200, kShapeY + 100) + L"\n\n");
    // Starts at 1 because the drawn bar already stands at kPlacedX[0].
    for (int copy = 1; copy < 3; ++copy)
        commands.push_back(L"_POSPLACED\npick " + c(kShape.x, kShape.y) + L"\n" + c(0, kShapeY) + L"\n" +
                           c(kPlacedX[copy], 0) + L"\n");
    for (double x : kEdgeX) {
        commands.push_back(L"LINE\n" + c(x, y) + L"\n" + c(x + 100, y) + L"\n\n");
        commands.push_back(L"_POSBORDER\npick " + c(x + 50, y) + L"\n\n\n" + c(x + 50, y + 50) + L"\n" + segmentLabel +
                           L"\ndialog 110\nok\n");
    }
    for (double x : kSectionX) {
        commands.push_back(L"LINE\n" + c(x, y) + L"\n" + c(x + 100, y) + L"\n\n");
        commands.push_back(L"_POSCUTMULTI\npick " + c(x + 50, y) + L"\n\n\n" + c(x + 50, y + 10) +
                           L"\ndialog 113\nchoose 249 " + number + L"\nok\n");
    }
    for (double x : kGridX)
        commands.push_back(L"_POSRASTERFREE\n" + c(x, y) + L"\n" + c(x + 100, y) + L"\n" + segmentLabel +
                           L"\ndialog 117\nok\n");
    // The markers come after the bars and distributions because they pick them; here the picks are
    // at x = 500, 2000 and 3500.
    for (double x : kPlacedX)
        commands.push_back(L"_MARKDASH\npick " + c(x + 500, 0) + L"\n" + c(x + 500, -400) + L"\n");
    for (double x : kEdgeX)
        commands.push_back(L"_MARKCOMB\npick " + c(x + kEdgeBar.x, kEdgeBar.y) + L"\n" + c(x + 50, kMarkerLabelY) + L"\n");
    for (double x : kSectionX)
        commands.push_back(L"_MARKCOMB\npick " + c(x + kSectionDot.x, kSectionDot.y) + L"\n" +
                           c(x + 50, kMarkerLabelY) + L"\n");
    for (double x : kGridX)
        commands.push_back(L"_MARKLINE\npick " + c(x + kGridBar.x, kGridBar.y) + L"\n" + c(x + 50, kMarkerLabelY) +
                           L"\n");
    commands.push_back(L"_DESCRPLACED\n_Free\ndialog 111\nchoose 238 " + number + L"\nok\n" +
                       c(kFreeLabel.x, kFreeLabel.y) + L"\n");
    return commands;
}

} // namespace BuildingScript
