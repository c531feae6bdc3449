#pragma once
// The save options of the PDF-XChange 5 printer's profile for the application, which the batch
// plot sets per layout so that the printer writes each file under its name without asking, and
// puts back afterwards exactly as the user had them.
#include "mfc/CString.h"

#include <vector>

// Every value of the "Save" key as it was, whatever its type and length, in enumeration order.
struct PrinterProfileBackup {
    struct Value {
        CString name;
        DWORD type = 0;
        std::vector<BYTE> data;
    };
    bool keyExisted = false;
    std::vector<Value> values;
};

// Backs the "Save" key's values up and removes them from the key; false when the key cannot be
// opened (nothing is recorded then; keyExisted tells a key that is missing from one denied).
bool saveXchgProfile(PrinterProfileBackup& backup);
// The name the profile gives the printer's file (which adds ".pdf"): every "." as "_".
CString xchgProfileFileName(const CString& fileName);
// Writes File (xchgProfileFileName), Path, RunApp 0, ShowSaveDialog 0 and
// WhenExists 1 into the "Save" key, made when missing; false at the first write that fails.
bool setXchgProfile(const CString& folder, const CString& fileName);
// Puts the backed-up values back as they were, in their order, and removes the values the run
// added; the key itself stays (it is made again when it went missing). False when the key cannot be opened or a value cannot be written back.
bool restoreXchgProfile(const PrinterProfileBackup& backup);
