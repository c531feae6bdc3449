#pragma once
// Filing pieces shared by the symbol tables, layouts and viewports. Every class files its own
// record version first, so that a drawing written by a later version of a class turns into a
// proxy instead of being misread.
#include "db/AcDbDwgFiler.h"

#include <string>
#include <vector>

// Answers the filer's status, eMakeMeProxy for a version above the class's own, or
// eDwgObjectImproperlyRead for a version below 1.
Acad::ErrorStatus readFiledVersion(AcDbDwgFiler* filer, Adesk::Int16 classVersion, Adesk::Int16& version);

// A filed string, read into the text without leaving the filer's copy behind when memory runs short.
Acad::ErrorStatus readFiledText(AcDbDwgFiler* filer, std::wstring& text);

// The objects an owner owns, as a count and hard ownership ids. A drawing file leaves out the
// erased ones (they are not saved); undo and copies keep them.
void writeOwnedIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids);
// Null ids are dropped; a count beyond what the record holds ends with the filer's status.
Acad::ErrorStatus readOwnedIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids);
