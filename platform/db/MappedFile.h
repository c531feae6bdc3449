#pragma once
#include "rx/Acad.h"
#include "rx/Adesk.h"

#include <cstddef>
#include <filesystem>
#include <string>

// A file's bytes, mapped read-only into memory for as long as the object lives: a drawing is read
// without copying it first.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // eFileNotFound or eFileAccessErr with the reason.
    Acad::ErrorStatus open(const std::filesystem::path& path, std::wstring& problem);
    const Adesk::UInt8* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Lets go of the memory of the whole pages in [from, to): the file's bytes stay readable, the
    // system reads them again when they are next touched.
    void release(std::size_t from, std::size_t to) const;

private:
    const Adesk::UInt8* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;
};
