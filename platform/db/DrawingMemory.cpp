#include "db/DrawingMemory.h"

#include "db/PageBuffer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

// Under the address sanitizer a freed block is poisoned, so that a use after the free is still
// caught, and a piece is a block of the heap: the leak checker then follows it from its database
// (a piece it took as a root would hold every drawing read through it reachable, even a lost one),
// and a use of an object after its drawing went is told apart from a wild pointer.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KOBAR_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define KOBAR_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define KOBAR_POISON(block, size) ((void)(block), (void)(size))
#define KOBAR_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace {
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's heap pays for a piece's alignment on every piece; large pages do not matter there.
constexpr std::size_t kPieceSize = std::size_t{128} << 10;
#else
constexpr std::size_t kPieceSize = kLargePageSize;
#endif
constexpr std::size_t kAlignment = 16;
static_assert(DrawingArena::kLargestBlock <= kPieceSize);

thread_local DrawingArena* tReading = nullptr;

// The pieces of every arena, by their number (their aligned start over their size; an address
// here would keep every piece reachable for the leak checker): a block freed anywhere is looked up here.
struct PieceRegistry {
    std::mutex mutex;
    std::unordered_set<std::uintptr_t> numbers;
    std::atomic<std::size_t> bytes{0};
};

PieceRegistry& registry()
{
    static auto* pieces = new PieceRegistry();
    return *pieces;
}

std::uintptr_t pieceNumber(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block) / kPieceSize;
}

bool isArenaBlock(const void* block)
{
    PieceRegistry& pieces = registry();
    if (pieces.bytes.load(std::memory_order_relaxed) == 0)
        return false;
    std::lock_guard lock(pieces.mutex);
    return pieces.numbers.count(pieceNumber(block)) != 0;
}

// A piece aligned to its size, so that the system can give it one large page.
std::byte* takePiece()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::byte*>(std::aligned_alloc(kPieceSize, kPieceSize));
#else
    return takePages(kPieceSize);
#endif
}

void givePieceBack(std::byte* piece)
{
#if defined(__SANITIZE_ADDRESS__)
    std::free(piece);
#else
    givePagesBack(piece, kPieceSize);
#endif
}
} // namespace

DrawingArena::~DrawingArena()
{
    PieceRegistry& pieces = registry();
    std::lock_guard lock(pieces.mutex);
    for (std::byte* piece : pieces_) {
        pieces.numbers.erase(pieceNumber(piece));
        pieces.bytes -= kPieceSize;
        KOBAR_UNPOISON(piece, kPieceSize);
        givePieceBack(piece);
    }
}

void* DrawingArena::allocate(std::size_t size)
{
    size = (std::max<std::size_t>(size, 1) + kAlignment - 1) & ~(kAlignment - 1);
    if (static_cast<std::size_t>(end_ - next_) < size) {
        std::byte* piece = takePiece();
        if (piece == nullptr)
            return nullptr;
        PieceRegistry& pieces = registry();
        {
            std::lock_guard lock(pieces.mutex);
            try {
                pieces.numbers.insert(pieceNumber(piece));
                pieces_.push_back(piece);
            } catch (const std::bad_alloc&) {
                // A piece listed nowhere would never be given back.
                pieces.numbers.erase(pieceNumber(piece));
                givePieceBack(piece);
                throw;
            }
        }
        pieces.bytes += kPieceSize;
        next_ = piece;
        end_ = piece + kPieceSize;
    }
    void* block = next_;
    next_ += size;
    return block;
}

namespace DrawingMemory {
void* allocate(std::size_t size)
{
    if (tReading != nullptr && size <= DrawingArena::kLargestBlock)
        if (void* block = tReading->allocate(size))
            return block;
    return ::operator new(size);
}

void deallocate(void* block, std::size_t size)
{
    if (block == nullptr)
        return;
    if (isArenaBlock(block)) {
        KOBAR_POISON(block, size);
        return;
    }
    ::operator delete(block, size);
}

std::size_t arenaBytes()
{
    return registry().bytes.load();
}

ReadingInto::ReadingInto(DrawingArena& arena) : previous_(tReading)
{
    tReading = &arena;
}
ReadingInto::~ReadingInto()
{
    tReading = previous_;
}
} // namespace DrawingMemory
