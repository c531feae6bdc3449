#pragma once
// The files of the batch plot: the plot subfolder beside the drawing, the names that stay inside
// the output folder, and the plot of one layout into a file through the host's automation.
#include "mfc/CString.h"

class IHostDocument;

// folder + "\" + drawing name + "_Plotdateien".
CString plotSubfolderPath(const CString& drawingFolder, const CString& drawingName);

// A part of a file name that names a file in the folder it is put into: no folder separator, no
// drive, no "..", no character a file name may not hold; empty only when allowed.
bool isPlainFileNamePart(const CString& part, bool mayBeEmpty);

// The plot subfolder, made when it is missing (one level: the drawing's folder must exist); true
// when it exists afterwards. The process's current folder stays as it was.
bool createPlotSubfolder(const CString& drawingFolder, const CString& drawingName);

// Deletes folder + "\" + file name; a missing file is no error.
void deleteFolderFile(const CString& folder, const CString& fileName);

// Plots the layout through the host's automation into folder + "\" + file name with the plot
// configuration; true when the host reports success. No automation error reaches the caller;
// memory running short does, as std::bad_alloc.
bool plotLayoutToFile(IHostDocument* document, const CString& plotConfig, const CString& layoutName,
                      const CString& folder, const CString& fileName);
