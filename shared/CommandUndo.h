#pragma once
// Taking back the running command: the live-edit dialogs write every change into the drawing at
// once, and Cancel undoes them all with the command.

// Queues the host's U for when the running command has ended, without echo, so that it takes
// back exactly that command with every change it made; CMDECHO is the user's again afterwards.
void undoLastCommand();
