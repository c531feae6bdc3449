#pragma once
// The handlers of the settings module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void languagesCommand(KOBAR_ArxService& service);
void userSetCommand(KOBAR_ArxService& service);
void layoutPaperCommand(KOBAR_ArxService& service);
void plotConfigLayoutCommand(KOBAR_ArxService& service);
void batchPlotLayoutCommand(KOBAR_ArxService& service);
void coordListCol1Command(KOBAR_ArxService& service);
void coordListCol2Command(KOBAR_ArxService& service);
void coordListCol3Command(KOBAR_ArxService& service);
void coordListCol4Command(KOBAR_ArxService& service);
void drawSpaceZoomCommand(KOBAR_ArxService& service);
void drawSpaceRotateCommand(KOBAR_ArxService& service);
void minPlaitSizeCommand(KOBAR_ArxService& service);
