#pragma once
// The data module's own service, for the module's reactors and objects. Other modules find the
// service in the host's service dictionary under "QZTRDATADB".
class KOBAR_ArxService;

// Null before the module's start and after its end; set also when the service could not start.
KOBAR_ArxService* kobarDataService();
void setKobarDataService(KOBAR_ArxService* service);
