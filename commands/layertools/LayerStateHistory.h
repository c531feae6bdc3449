#pragma once
// The history of the last twenty layer states: every visibility command stores the state before
// it, and the user steps back and forward through what was stored.
class AcDbDatabase;
class KOBAR_ArxService;

// Stores the layers as they are now as the newest state of the history. States the user had
// stepped back over are dropped first: a new state starts a new future.
void pushLayerState(AcDbDatabase* database);

void cmdLayStatBefore(KOBAR_ArxService& service);
void cmdLayStatNext(KOBAR_ArxService& service);
void cmdLayStatDelete(KOBAR_ArxService& service);
