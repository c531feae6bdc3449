#pragma once
// The scale module's panes in the host's application status bar: three quick scales, the drawing's
// scale and unit, and the drawing-space state. They are built once, at the first drawing, and only
// their texts follow the current drawing. A click never runs a command itself: it queues the
// command with its global name on the current document's command line.

// Builds the panes unless they are there (their texts follow with the updates below); a
// quick-scale pane without its row in the scale-button table is left out.
void buildStatusBarPanes();
// Takes the panes out of the status bar and deletes them: nothing of an unloaded module stays
// clickable.
void removeStatusBarPanes();
// "    [cm] - 1:50    " from the drawing's unit and scale.
void updateScalePane();
// The drawing-space state, and the last drawing space drawn again in that state.
void updateDrawSpacePane();
