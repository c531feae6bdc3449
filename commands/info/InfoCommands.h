#pragma once
// The handlers of the information module's commands; each runs with the data module's service.
class KOBAR_ArxService;

void bondLengthCommand(KOBAR_ArxService& service);
void posManagerCommand(KOBAR_ArxService& service);
void dwgCheckCommand(KOBAR_ArxService& service);
