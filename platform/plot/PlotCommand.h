#pragma once
// The host's plot commands: PLOT and -PLOT plot the current layout through its page set-up, by
// the same plot output as the automation's PlotToFile (DevicePlot.h).
void registerPlotCommands();
