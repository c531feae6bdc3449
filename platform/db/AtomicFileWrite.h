#pragma once
// Replaces a file so that a failure at any point leaves the previous file as it was: the content
// goes to a temporary file in the same folder, which is flushed to disk and renamed over the
// target; the previous file is kept as the backup first, and the folder is flushed at the end.
#include "db/ByteSink.h"
#include "rx/Acad.h"
#include "rx/Adesk.h"

#include <filesystem>
#include <string>

// Writes the content through the sink it is given; content that gives up (false) fails the write.
using ContentWriter = std::function<bool(const ByteSink& sink)>;

Acad::ErrorStatus writeFileAtomically(const std::filesystem::path& target, const std::filesystem::path& backup,
                                      const ContentWriter& content, std::wstring& problem);
