#pragma once
// The handlers of the mesh module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void meshNewCommand(KOBAR_ArxService& service);
void meshEditCommand(KOBAR_ArxService& service);
void meshMarkCommand(KOBAR_ArxService& service);
void meshMarkEditCommand(KOBAR_ArxService& service);
