#pragma once
// What the module's reactors hand each other within one command.

// True from the start of STRETCH to its end, cancellation or failure: the layer of system number
// 1 is shown then and the database reactor must not hide it again.
bool isStretchActive();
void setStretchActive(bool active);
