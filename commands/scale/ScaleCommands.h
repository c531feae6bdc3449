#pragma once
// The handlers of the scale module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void cmdScaling(KOBAR_ArxService& service);
void cmdSetScale(KOBAR_ArxService& service);
