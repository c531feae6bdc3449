#pragma once
#include "rx/Adesk.h"

#include <cstddef>

// Memory straight from the system, in large pages where it gives them: a page fault costs about
// 17 µs on the virtual machines this runs on, so that a building-sized drawing brought in one
// small page at a time would spend more on the faults than on its reading.
constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

// A block of a large page or more is aligned to one and rounded up to whole ones; a smaller block
// is plain memory. nullptr when the system has none to give.
std::byte* takePages(std::size_t size);
// The size as it was taken.
void givePagesBack(std::byte* pages, std::size_t size);

// A block of such memory of a size fixed when it is taken, given back when the buffer goes.
class PageBuffer {
public:
    PageBuffer() = default;
    // Throws std::bad_alloc when the system has no memory to give.
    explicit PageBuffer(std::size_t size);
    ~PageBuffer();
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;

    Adesk::UInt8* data() { return data_; }
    const Adesk::UInt8* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Gives the memory of the whole large pages before the offset back to the system: their bytes
    // are lost, and read as zeros.
    void releaseBefore(std::size_t offset);

private:
    Adesk::UInt8* data_ = nullptr;
    std::size_t size_ = 0;
};
