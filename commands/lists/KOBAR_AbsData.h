#pragma once
// The project data that every record of a BVBS file carries: project name, drawing number,
// drawing index and steel grade, as the user entered them.
#include "mfc/CString.h"

struct KOBAR_AbsData {
    CString project;
    CString drawingNumber;
    CString drawingIndex;
    CString steelGrade;
};
