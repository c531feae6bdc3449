#include "ListTableLayers.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbEntity.h"

namespace {

constexpr int kListLayer = 9;
// The frame, horizontal, vertical, title and text layers follow it in this order.
constexpr int kFrameLayer = 10;
constexpr int kTitleStyle = 3;
constexpr int kTextStyle = 4;

} // namespace

void takeListTableSymbols(KOBAR_ArxService& service, AcDbEntity& list, const ListTableSymbols& symbols)
{
    list.setLayer(service.getLayerId(kListLayer));
    AcDbHardPointerId* const layers[] = {&symbols.frame, &symbols.horizontal, &symbols.vertical, &symbols.title,
                                         &symbols.text};
    int number = kFrameLayer;
    for (AcDbHardPointerId* layer : layers)
        *layer = service.getLayerId(number++);
    symbols.titleStyle = service.getStyleId(kTitleStyle);
    symbols.textStyle = service.getStyleId(kTextStyle);
}
