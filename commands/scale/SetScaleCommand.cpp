// SETSCALE: the drawing scale typed at the command line (the quick-scale panes send it with its
// value). Only the scales of the table are taken; the panes follow when the command ends.
#include "ScaleCommands.h"
#include "ScaleTexts.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ed/acedInput.h"
#include "ed/adsTypes.h"

void cmdSetScale(KOBAR_ArxService& service)
{
    const CString prompt = withArgument(scaleText(service, ScaleText::kScalePrompt), intToString(service.getDrawingScale()));
    const AcArray<int> scales = service.getScales();
    for (;;) {
        // The host forgets the restriction after each answer.
        acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
        int scale = 0;
        if (acedGetInt(prompt, &scale) != RTNORM)
            return;
        if (scales.contains(scale)) {
            service.setData(L"drawingScale", scale);
            service.saveDwgData();
            return;
        }
        printScaleText(service, ScaleText::kScaleNotListed);
    }
}
