/*
 * Searches the machine's registry for host installations, one version key after the other, and
 * keeps those whose version text is recent enough. The text is cut into three numbers by
 * parseVersion and judged by isSupported; what passes is appended to three parallel lists of the
 * caller's data. The lists are not cleared first, so a second call on the same data would add its
 * finds again.
 */
#include "CadInstallations.h"

#include "KOBAR_RegisterData.h"

#include "RegistryKeyHandle.h"

namespace {

const wchar_t* const kHostsKey = L"Software\\Bricsys\\Bricscad\\";
const wchar_t* const kHostName = L"Bricscad ";
const wchar_t* const kHostProgram = L"\\bricscad.exe";

struct HostVersion {
    int major = 0;
    int minor = 0;
    int rest = 0;
};
// The oldest host release the application runs with: 23.1.06.
constexpr HostVersion kMinimumVersion{23, 1, 6};

// The leading digits of the text as a number (0 without any), as "06" gives 6.
int leadingNumber(const CString& text)
{
    int number = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        number = number * 10 + (text[i] - L'0');
    return number;
}

// "23.1.06.5": 23, 1 and, from the rest after the second dot, 6.
HostVersion parseVersion(const CString& text)
{
    const int firstDot = text.Find(L'.');
    // A missing part counts as 0, so "23" is read as 23.0.0 and refused by isSupported.
    const int secondDot = firstDot < 0 ? -1 : text.Find(L'.', firstDot + 1);
    HostVersion version;
    version.major = leadingNumber(text);
    version.minor = firstDot < 0 ? 0 : leadingNumber(text.Mid(firstDot + 1));
    version.rest = secondDot < 0 ? 0 : leadingNumber(text.Mid(secondDot + 1));
    return version;
}

// The same major version, and not older within it.
bool isSupported(const HostVersion& version)
{
    // A newer major version is refused as well: 24.0.00 does not pass.
    if (version.major != kMinimumVersion.major)
        return false;
    // 23.2.00 passes by its minor number alone, whatever follows; 23.1.05 has the same minor
    // number and fails as 5 is below 6.
    return version.minor > kMinimumVersion.minor ||
           (version.minor == kMinimumVersion.minor && version.rest >= kMinimumVersion.rest);
}

} // namespace

bool findCadInstallations(KOBAR_RegisterData& data)
{
    for (int v = 0; v < data.versions.GetSize(); ++v) {
        const CString versionKey = kHostsKey + data.versions[v];
        RegistryKeyHandle hosts;
        if (hosts.open(HKEY_LOCAL_MACHINE, versionKey, KEY_ENUMERATE_SUB_KEYS) != ERROR_SUCCESS)
            continue;
        const CStringArray installations = hosts.subkeyNames();
        for (int s = 0; s < installations.GetSize(); ++s) {
            const CString path = versionKey + L"\\" + installations[s];
            RegistryKeyHandle installation;
            CString fullVersion;
            CString installDir;
            // All checks come before the first Add, so an entry is added to all three lists or to
            // none and their indexes keep matching.
            if (installation.open(HKEY_LOCAL_MACHINE, path, KEY_READ) != ERROR_SUCCESS ||
                !installation.readText(L"FullVersion", fullVersion) || !isSupported(parseVersion(fullVersion)) ||
                !installation.readText(L"InstallDir", installDir))
                continue;
            data.registryPaths.Add(path);
            // The name holds the version key only: two installations below the same key are listed
            // under the same name.
            data.names.Add(kHostName + data.versions[v]);
            data.programPaths.Add(installDir + kHostProgram);
        }
    }
    return data.names.GetSize() > 0;
}
