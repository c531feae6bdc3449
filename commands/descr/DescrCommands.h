/*
 * Declares one free function per command, all with the signature that withDescrService takes as
 * its template argument, so a handler with another return type or parameter does not compile in
 * the command table. The service comes in as a reference, so a handler has no null case to test,
 * and the forward declaration of its class is enough here.
 */
#pragma once
// The handlers of the label module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void markDashCommand(KOBAR_ArxService& service);
void markSpiderCommand(KOBAR_ArxService& service);
void markCombCommand(KOBAR_ArxService& service);
void markCircleCommand(KOBAR_ArxService& service);
void markLineRightCommand(KOBAR_ArxService& service);
void markLineLeftCommand(KOBAR_ArxService& service);
void markLineCommand(KOBAR_ArxService& service);
void descrPlacedCommand(KOBAR_ArxService& service);
void descrEditCommand(KOBAR_ArxService& service);
void descrPositionCommand(KOBAR_ArxService& service);
void descrChangeCommand(KOBAR_ArxService& service);
void descrDirectCommand(KOBAR_ArxService& service);
void descrAngleCommand(KOBAR_ArxService& service);
void descrMultiCommand(KOBAR_ArxService& service);
void descrMemoPosCommand(KOBAR_ArxService& service);
void modeSpiderCommand(KOBAR_ArxService& service);
void modeCombCommand(KOBAR_ArxService& service);
void typeCombCommand(KOBAR_ArxService& service);
void descrGridCommand(KOBAR_ArxService& service);
