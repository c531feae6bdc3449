#pragma once
// The handlers of the scale module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void cmdScaling(KOBAR_ArxService& service);
void cmdDrawSpace(KOBAR_ArxService& service);
void cmdSetScale(KOBAR_ArxService& service);
void cmdSetDrawSpace(KOBAR_ArxService& service);
void cmdLayoutWindow(KOBAR_ArxService& service);
