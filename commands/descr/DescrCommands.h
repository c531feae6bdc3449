#pragma once
// The handlers of the label module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void markCircleCommand(KOBAR_ArxService& service);
void markLineRightCommand(KOBAR_ArxService& service);
void markLineLeftCommand(KOBAR_ArxService& service);
void modeSpiderCommand(KOBAR_ArxService& service);
void modeCombCommand(KOBAR_ArxService& service);
void typeCombCommand(KOBAR_ArxService& service);
