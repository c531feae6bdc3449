#pragma once
// Thawed layers show their entities only after a regeneration. A layer command started on its own
// regenerates at once; one typed inside another command leaves it to the end of that command,
// which KOBAR_EditorReact3 hears.
class KOBAR_ArxService;

void regenAfterLayerChange(KOBAR_ArxService& service);

// Set while a regeneration waits for the running command to end.
bool regenPending();
void setRegenPending(bool pending);

// CMDACTIVE is exactly this while one command runs and no transparent one.
inline constexpr int kOneCommandActive = 1;
