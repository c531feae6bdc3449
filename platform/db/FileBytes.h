#pragma once
#include "db/PageBuffer.h"
#include "rx/Acad.h"
#include "rx/Adesk.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// A file's bytes read whole into memory of their own: they stay as they were read whatever
// becomes of the file after (truncated, written over in place, replaced), where a mapping of the
// file would change with it or end the program on a page past its new end.
class FileBytes {
public:
    // Judges a file of the size by its first bytes (all of them when it is short): eOk, or a status
    // with the problem, and then the rest is not read.
    using OpeningCheck = std::function<Acad::ErrorStatus(const Adesk::UInt8* bytes, std::size_t available,
                                                         std::size_t fileSize, std::wstring& problem)>;

    // eFileNotFound, eFileAccessErr, eOutOfMemory or what the check answered, with the reason.
    Acad::ErrorStatus read(const std::filesystem::path& path, std::wstring& problem, const OpeningCheck& check);
    const Adesk::UInt8* data() const { return buffer_.data(); }
    std::size_t size() const { return size_; }
    // Gives back the memory of the whole large pages before the offset: their bytes are gone.
    void releaseBefore(std::size_t offset) { buffer_.releaseBefore(offset); }

private:
    PageBuffer buffer_;
    std::size_t size_ = 0;
};
