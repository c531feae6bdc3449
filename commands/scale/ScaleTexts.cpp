#include "ScaleTexts.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

CString scaleText(KOBAR_ArxService& service, ScaleText text)
{
    return service.getCommandText(kScaleTextGroup, static_cast<int>(text));
}

void printScaleText(KOBAR_ArxService& service, ScaleText text)
{
    printCommandText(service, kScaleTextGroup, static_cast<int>(text));
}

CString scaleContextText(KOBAR_ArxService& service, ScaleContextText text)
{
    return service.getContextText(kScaleTextGroup, static_cast<int>(text));
}
