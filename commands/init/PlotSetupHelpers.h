#pragma once
// What the page set-up and the batch plot both ask of the host's plot settings.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

class AcDbLayout;
class AcDbLayoutManager;
class AcDbPlotSettingsValidator;

// The layout of the active layout's block; null when it cannot be read.
AcDbObjectId currentLayoutId(AcDbLayoutManager& layouts);

// At least one of the application's plot configurations is a device of the host (names compared
// without case).
bool showsApplicationDevice(const AcArray<CString>& configurations, const AcArray<CString>& devices);

// The canonical name of the layout's medium whose name shown is the paper's; empty when its device
// offers none.
CString mediumOfPaper(AcDbPlotSettingsValidator& validator, AcDbLayout* layout, const CString& paperName);
