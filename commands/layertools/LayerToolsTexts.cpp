/*
 * Prints a text by handing its enum value on as the number within the group.
 */
#include "LayerToolsTexts.h"

#include "CommandTexts.h"

namespace {

constexpr int kLayerToolsTextGroup = 14;

} // namespace

void printLayerToolsText(KOBAR_ArxService& service, LayerToolsText text)
{
    printCommandText(service, kLayerToolsTextGroup, static_cast<int>(text));
}
