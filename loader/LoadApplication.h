#pragma once
// Brings the whole application into the running host: reads the installation settings and the
// texts, loads every object-enabler module (*.dbx) and then every command module (*.arx) of the
// loader's own folder, removes the host's one-shot entry that loaded the loader, prints the banner
// and queues the loading of the application menu unless its group is loaded. When the settings or
// the texts cannot be read it stops before loading anything and says so on the command line (the
// database class has shown its message box). The process's current folder is left as it was.
void loadApplication();
