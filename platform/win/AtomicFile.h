#pragma once
// Replaces a file so that a reader (or a crash) sees either the old content or the new, never a
// part: the content goes to a temporary file in the same folder, which is flushed to disk and
// renamed over the target; when asked, the previous file is kept as a backup first, and the
// folder is flushed at the end. A name that is a link, or a chain of links, stands for the regular
// file it leads to: that file is replaced, in its own folder, and the links stay as they are. The
// new file keeps the owner and group of the one it replaces where the writer may give them, and
// its permission bits, except that a group it could not keep gets no more than everybody else; a
// new file is made as the umask says.
#include "rx/Acad.h"
#include "win/ByteSink.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Writes the content through the sink it is given; content that gives up (false) fails the write.
using ContentWriter = std::function<bool(const ByteSink& sink)>;

// On failure leaves the target as it was, describes the problem and notes the file as one the
// running command did not write (win/UnwrittenFiles.h), also when the content runs out of memory.
// The backup is the previous file under the target's name with the backup extension (".bak");
// none is kept for an empty one.
Acad::ErrorStatus writeFileAtomically(const std::filesystem::path& name, const ContentWriter& content,
                                      std::wstring& problem, std::string_view backupExtension = {});
// The same for a file of the host's own that no command asks for (the registry): its failure is the
// caller's to handle, and noted nowhere.
Acad::ErrorStatus writeHostFileAtomically(const std::filesystem::path& name, const ContentWriter& content,
                                          std::wstring& problem, std::string_view backupExtension = {});
// Content made beforehand, for either of them.
ContentWriter bytesContent(std::string_view bytes);
// writeFileAtomically with content made beforehand.
Acad::ErrorStatus writeBytesAtomically(const std::filesystem::path& target, std::string_view bytes,
                                       std::wstring& problem);
