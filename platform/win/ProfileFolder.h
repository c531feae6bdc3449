#pragma once
// The host profile that the host and the programs started beside it share: one folder holding the
// registry file, the printer list and the drive folders. A program is given the folder with
// --profile, or else finds it in the environment, which is also how the programs it starts find it.
#include <filesystem>
#include <optional>

// The environment of the host and of the programs around it: a program that starts the host hands
// on its profile, the application folder and the script this way.
inline constexpr const char* kProfileVariable = "CADHOST_PROFILE";
inline constexpr const char* kAppFolderVariable = "CADHOST_APP";
inline constexpr const char* kScriptVariable = "CADHOST_SCRIPT";
// The dialog answers of a program (a file of "dialog" and "answer" lines, as scripts have them).
inline constexpr const char* kAnswersVariable = "CADHOST_ANSWERS";

// The registry, the printers and the drives of the folder (created when missing), and the folder
// named in the environment, so that the programs this process starts use it as well.
void useProfileFolder(const std::filesystem::path& folder);

// The path a variable names; nothing when it is not set or empty.
std::optional<std::filesystem::path> environmentPath(const char* variable);
