#pragma once
// The double-click editors the module adds to the distribution classes: each sends the edit
// command of its class, and is added only once the module has that command.

void addPlaceDoubleClickEditors();
void removePlaceDoubleClickEditors();
