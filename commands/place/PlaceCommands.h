#pragma once
// The handlers of the module's commands, as the command table registers them.

void placeBarCommand();
void barSingleCommand();
void editBarSingleCommand();
void barSingleOffsetCommand();
void cutMultiCommand();
void cutSingleCommand();
void editCutMultiCommand();
void editCutSingleCommand();
void cutSideCommand();

// Edge distributions.
void posBorderCommand();
void editBorderCommand();
void borderCoverCommand();
void borderOffsetCommand();
void changeVariantCommand();
void mirrorVariantCommand();

// Free grid distributions.
void posRasterFreeCommand();
void posRastSectCommand();
void editRasterCommand();
void rasterizeOffsetCommand();
