#pragma once
// An installation's folders as the loader and the two programs find them: each lies in the
// installation's "system" folder, whose parent is the root.
#include "mfc/CString.h"

// What the loader and the two programs agree on.
inline constexpr const wchar_t* kLoaderFileName = L"KOBAR_Load2012AI.arx";
// The host's one-shot entry below its "Applications" key that loads the loader at the next start.
inline constexpr const wchar_t* kApplicationsKey = L"\\Applications";
inline constexpr const wchar_t* kDemandLoadKeyName = L"KOBARLoad2012AI";
inline constexpr const wchar_t* kMenuGroupName = L"QZTR_Kobar_2012";
inline constexpr const wchar_t* kSystemTable = L"tbl_System";

class InstallationFolder {
public:
    // From the full path of a file in the installation's "system" folder.
    explicit InstallationFolder(const CString& systemFile);

    // Ends with a backslash.
    const CString& root() const { return root_; }
    CString systemFolder() const { return root_ + L"system"; }
    CString systemDatabase() const { return root_ + L"system\\kobar.db3"; }
    CString translationFolder() const { return root_ + L"databases"; }
    CString applicationDatabase() const { return root_ + L"databases\\Appldata.db3"; }
    CString menuFolder() const { return root_ + L"Menu\\"; }

private:
    CString root_;
};

// The running program's own file, whole however long its path.
CString programFilePath();
