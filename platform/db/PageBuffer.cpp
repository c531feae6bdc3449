/*
 * Maps anonymous memory and has blocks of a large page or more start on a large page boundary, by
 * mapping too much and trimming both ends. The size a block was asked for is all that is kept of
 * it, and its mapped size is worked out again when it is given back. PageBuffer owns one such
 * block and passes it on by move.
 */
#include "db/PageBuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace {
std::size_t mappedSize(std::size_t size)
{
    // The mask works because the large page size is a power of two: 3 MiB becomes 4 MiB, and
    // exactly 2 MiB stays as it is.
    return size < kLargePageSize ? size : (size + kLargePageSize - 1) & ~(kLargePageSize - 1);
}
} // namespace

std::byte* takePages(std::size_t size)
{
    if (size == 0)
        return nullptr;
    if (size < kLargePageSize) {
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return mapped == MAP_FAILED ? nullptr : static_cast<std::byte*>(mapped);
    }
    // One large page more than asked for, and the parts before and after the aligned block given
    // back: the system backs a large page only where one fits whole, aligned.
    const std::size_t wanted = mappedSize(size);
    void* mapped = mmap(nullptr, wanted + kLargePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* bytes = static_cast<std::byte*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(bytes);
    // The bytes up to the next boundary: a mapping that starts 0.5 MiB past one has a head of 1.5
    // MiB and leaves 0.5 MiB to trim behind the block.
    const std::size_t head = ((address + kLargePageSize - 1) & ~(kLargePageSize - 1)) - address;
    if (head > 0)
        munmap(bytes, head);
    // The head is always less than a large page, so this length is never zero.
    munmap(bytes + head + wanted, kLargePageSize - head);
    std::byte* pages = bytes + head;
    madvise(pages, wanted, MADV_HUGEPAGE);
    return pages;
}

void givePagesBack(std::byte* pages, std::size_t size)
{
    if (pages != nullptr)
        munmap(pages, mappedSize(size));
}

PageBuffer::PageBuffer(std::size_t size) : size_(size)
{
    if (size == 0)
        return;
    data_ = reinterpret_cast<Adesk::UInt8*>(takePages(size));
    if (data_ == nullptr)
        throw std::bad_alloc();
}

PageBuffer::~PageBuffer()
{
    givePagesBack(reinterpret_cast<std::byte*>(data_), size_);
}

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept
{
    if (this != &other) {
        givePagesBack(reinterpret_cast<std::byte*>(data_), size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void PageBuffer::releaseBefore(std::size_t offset)
{
    // Rounded down, so the page holding the offset stays: 5 MiB releases the first 4 MiB.
    const std::size_t end = std::min(offset, size_) / kLargePageSize * kLargePageSize;
    if (size_ >= kLargePageSize && end > 0)
        madvise(data_, end, MADV_DONTNEED);
}
