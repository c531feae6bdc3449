#pragma once
// The handlers of the formwork module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void coordPointOrientCommand(KOBAR_ArxService& service);
void coordPointTextCommand(KOBAR_ArxService& service);
void coordListTextCommand(KOBAR_ArxService& service);
void coordPointSetCommand(KOBAR_ArxService& service);
void coordPointListCommand(KOBAR_ArxService& service);
void coordPointInsertCommand(KOBAR_ArxService& service);
void slopeLinesCommand(KOBAR_ArxService& service);
void coordExportCommand(KOBAR_ArxService& service);
void flaecheRegionCommand(KOBAR_ArxService& service);
void makePolylineCommand(KOBAR_ArxService& service);
void seperateCommand(KOBAR_ArxService& service);
void crossProfileCommand(KOBAR_ArxService& service);
