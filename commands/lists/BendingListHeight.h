#pragma once
// The maximum height of a bending schedule, after which its rows go on in a new column block.
class KOBAR_ArxService;

// Asks for a whole height of at least a page's usable height (287), refusing lower ones with a
// note; false when the user cancels.
bool askMaxHeight(KOBAR_ArxService& service, double& height);
