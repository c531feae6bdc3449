#pragma once
#include <string>

class AcDbDatabase;

// Every object of the database in handle order, as the drawing file would hold it: a line with
// its handle, class and owner, then its filed values in order, one typed value a line. The header
// variables come first. Erased objects are left out, as a save leaves them out. UTF-8.
std::string dumpDatabase(AcDbDatabase* database);
