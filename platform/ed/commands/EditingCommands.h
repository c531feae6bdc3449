#pragma once
// The host's commands that change the drawing, one function each (the command table is in
// HostEditingCommands.cpp). Each selects what it edits as the running command's current
// selection, previews on drag copies, edits the entities, reports those that refuse and goes on;
// the command runner makes all of it one undo group.
namespace EditingCommands {

void erase();
void move();
void copy();
void rotate();
void mirror();
void scale();
void stretch();
void gripStretch();
void gripMove();
void gripRotate();
void gripScale();
void gripMirror();
void explode();
void region();
void copyClip();
void copyBase();
void pasteClip();
void pasteOrig();
void pasteBlock();
void matchProp();
void insert();
void block();
void wblock();
void dimLinear();
void dimAligned();

} // namespace EditingCommands
