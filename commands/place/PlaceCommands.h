#pragma once
// The handlers of the module's commands, as the command table registers them.

void placeBarCommand();
void barSingleCommand();
void editBarSingleCommand();
void barSingleOffsetCommand();

// Edge distributions.
void posBorderCommand();
void editBorderCommand();
void borderCoverCommand();
void borderOffsetCommand();
void changeVariantCommand();
void mirrorVariantCommand();

// Free grid distributions.
void posRasterFreeCommand();
void editRasterCommand();
void rasterizeOffsetCommand();
void cutMultiCommand();
void cutSingleCommand();
void editCutMultiCommand();
void editCutSingleCommand();
void cutSideCommand();
void gridFromSectionCommand();
