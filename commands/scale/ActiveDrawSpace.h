#pragma once
// The active drawing space ("drawSpaceActiv", "drawSpaceId") held to the drawing settings: a space
// stays active only while the UCS, the drawing scale and the drawing unit are its own.
class KOBAR_ArxService;

// Ends the activation (the space stays the last one) when the space no longer matches or is gone;
// true when it did. The drawing settings keep the end until they are next saved.
bool checkActiveDrawSpace(KOBAR_ArxService& service);
// The drawing scale and unit become those of the active space; a space that is gone ends the
// activation.
void takeActiveDrawSpaceSettings(KOBAR_ArxService& service);
