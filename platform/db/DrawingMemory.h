#pragma once
#include <cstddef>
#include <memory>
#include <vector>

// The memory a drawing's read makes its objects in: taken from the system in pieces of 2 MB that
// it may back with large pages, so that a building-sized drawing is not read one page fault at a
// time. A block freed in it stays taken until the arena goes with its database.
class DrawingArena {
public:
    // Larger blocks come from the heap.
    static constexpr std::size_t kLargestBlock = std::size_t{64} << 10;

    DrawingArena() = default;
    ~DrawingArena();
    DrawingArena(const DrawingArena&) = delete;
    DrawingArena& operator=(const DrawingArena&) = delete;

    // 16-byte aligned; nullptr when the system has no memory to give.
    void* allocate(std::size_t size);

private:
    std::vector<std::byte*> pieces_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
};

// Memory for a drawing's objects and their parts: from the arena of the drawing being read on this
// thread while one is read, otherwise from the heap. Freeing tells the two apart by address.
namespace DrawingMemory {
void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size);
// What the arenas of the process hold, in bytes (the system's memory they took).
std::size_t arenaBytes();

// Allocations on this thread come from the arena while the scope lasts.
class ReadingInto {
public:
    explicit ReadingInto(DrawingArena& arena);
    ~ReadingInto();
    ReadingInto(const ReadingInto&) = delete;
    ReadingInto& operator=(const ReadingInto&) = delete;

private:
    DrawingArena* previous_;
};
} // namespace DrawingMemory

// A standard allocator over DrawingMemory, for the containers a drawing's objects hold.
template <class T> struct DrawingAllocator {
    using value_type = T;
    DrawingAllocator() = default;
    template <class U> DrawingAllocator(const DrawingAllocator<U>&) {}
    T* allocate(std::size_t count)
    {
        void* block = DrawingMemory::allocate(count * sizeof(T));
        if (block == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t count) { DrawingMemory::deallocate(block, count * sizeof(T)); }
    template <class U> bool operator==(const DrawingAllocator<U>&) const { return true; }
};
