#pragma once
// The handlers of the module's commands, as the command table registers them.

void commonCommand();
void createPositionCommand();
void newBarCommand();
void newFormCommand();
void changePositionCommand();
void changeSpecialCommand();
void hookCommand();
void variantLengthCommand();
void runningMeterCommand();
void newSpecialCommand();
void labelAngleCommand();
void showBendingCommand();
void textsToOriginCommand();
void addSegmentCommand();
void removeSegmentCommand();
void repairDrawingCommand();
