#pragma once
// The host's own commands (LINE, PLINE, ..., OPEN, QSAVE, ..., U), registered with the command
// runner. The table is in HostCommands.cpp; each command's code is in the file of its kind.
void registerHostCommands();

// Drawing.
void lineCommand();
void plineCommand();
void arcCommand();
void circleCommand();
void textCommand();
// Polylines of the old forms (PolylineCommands.cpp).
void threeDPolyCommand();
void convertPolyCommand();
// Layers and dimension styles.
void layerCommand();
void dimStyleCommand();
// Files and documents.
void newCommand();
void openCommand();
void qsaveCommand();
void saveasCommand();
void closeCommand();
// What is shown.
void regenCommand();
void regenAllCommand();
void zoomCommand();
void panCommand();
void ucsCommand();
void layoutCommand();
// Undo (UndoCommands.cpp).
void undoCommand();
void undoOptionsCommand();
void redoCommand();
// The host itself.
void setvarCommand();
void cuiloadCommand();
