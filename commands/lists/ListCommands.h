#pragma once
// The handlers of the list module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void steelBarListCommand(KOBAR_ArxService& service);
void bendingListCommand(KOBAR_ArxService& service);
void bendingHeightCommand(KOBAR_ArxService& service);
void bendingExportCommand(KOBAR_ArxService& service);
void meshListCommand(KOBAR_ArxService& service);
void meshExportCommand(KOBAR_ArxService& service);
void steelBarRangeCommand(KOBAR_ArxService& service);
void absBendingListCommand(KOBAR_ArxService& service);
