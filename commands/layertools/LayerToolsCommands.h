#pragma once
// The handlers of the layer tools' commands; each runs with the data module's service. The
// history's own commands are declared with the history (LayerStateHistory.h).
class KOBAR_ArxService;

void cmdAllLayerOn(KOBAR_ArxService& service);
void cmdAllLayerThaw(KOBAR_ArxService& service);
void cmdLayerOff(KOBAR_ArxService& service);
void cmdLayerOnly(KOBAR_ArxService& service);
void cmdLayerFreeze(KOBAR_ArxService& service);
void cmdLayStatSave(KOBAR_ArxService& service);
void cmdLayStatLoad(KOBAR_ArxService& service);
