#pragma once
// The steel profile command's choices kept in the drawing's settings: family, profile, specific
// gravity, view, length, axes, and the layer and colour of visible edges, hidden edges and axes.
class KOBAR_ArxService;
class QZTR_Beam;

// Also sets the drawing's unit. A layer the drawing does not have (or none stored) becomes the
// application's steel-profile layer of that edge.
void readSteelProfileSettings(KOBAR_ArxService& service, QZTR_Beam& beam);
// In memory; the caller saves the drawing's settings.
void writeSteelProfileSettings(KOBAR_ArxService& service, const QZTR_Beam& beam);
