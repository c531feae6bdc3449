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
void gridFromSectionCommand();
