#pragma once
// The host's commands that edit the drawing (ERASE, MOVE, COPY, ..., PASTECLIP, MATCHPROP,
// INSERT, DIMLINEAR, ...), registered with the command runner, and the host's match-properties
// extension of every entity. Registering again changes nothing.
void registerHostEditingCommands();
