/*
 * Hashes a byte stream in 8-byte words so that the result does not depend on how the bytes were
 * cut into pieces. An incomplete word waits in pending_ for the next add(), and value() mixes in
 * what is left.
 */
#include "db/DrawingFileFormat.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr Adesk::UInt64 kPrime = 0x100000001b3ULL;
constexpr std::size_t kWord = sizeof(Adesk::UInt64);
} // namespace

void DrawingChecksum::addWord(Adesk::UInt64 word)
{
    hash_ ^= word;
    hash_ *= kPrime;
}

void DrawingChecksum::add(const Adesk::UInt8* data, std::size_t size)
{
    if (size == 0)
        return;
    std::size_t at = 0;
    // A word begun by an earlier piece is completed first: with 3 bytes pending and 10 new ones, 5
    // fill the word and the other 5 wait.
    if (pendingSize_ > 0) {
        std::size_t take = std::min(size, kWord - pendingSize_);
        std::memcpy(pending_ + pendingSize_, data, take);
        pendingSize_ += take;
        at = take;
        if (pendingSize_ < kWord)
            return;
        Adesk::UInt64 word = 0;
        std::memcpy(&word, pending_, kWord);
        addWord(word);
        pendingSize_ = 0;
    }
    for (; at + kWord <= size; at += kWord) {
        Adesk::UInt64 word = 0;
        std::memcpy(&word, data + at, kWord);
        addWord(word);
    }
    if (at < size) {
        pendingSize_ = size - at;
        std::memcpy(pending_, data + at, pendingSize_);
    }
}

Adesk::UInt64 DrawingChecksum::value() const
{
    // Works on copies, so more bytes may still be added. With nothing pending a zero word is mixed
    // in all the same.
    Adesk::UInt8 tail[kWord] = {};
    std::memcpy(tail, pending_, pendingSize_);
    Adesk::UInt64 word = 0;
    std::memcpy(&word, tail, kWord);
    Adesk::UInt64 hash = hash_ ^ word;
    return hash * kPrime;
}

Adesk::UInt64 drawingChecksum(const Adesk::UInt8* data, std::size_t size)
{
    DrawingChecksum checksum;
    checksum.add(data, size);
    return checksum.value();
}
