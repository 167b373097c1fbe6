/*
 * Draws from one process-wide seeded generator while it is set, and from `SecureRandom` otherwise;
 * a single mutex guards the choice and the generator's state.
 */
#include "engine/data/IdRandom.h"

#include <mutex>
#include <optional>

#include "engine/core/Random.h"
#include "engine/data/SecureRandom.h"

namespace Engine {

namespace {

struct Stream {
    std::mutex mutex;
    std::optional<Random> seeded;
};

Stream& Ids() {
    static Stream stream;
    return stream;
}

// Takes the lock itself, so it must not be called with the lock held: the mutex is not recursive.
uint32_t NextWord() {
    {
        std::lock_guard lock(Ids().mutex);
        if (Ids().seeded) return Ids().seeded->NextUInt();
    }
    const Bytes bytes = SecureRandom::Get(4);
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

}  // namespace

Bytes IdRandom::Get(size_t count) {
    std::lock_guard lock(Ids().mutex);
    return Ids().seeded ? Draw(*Ids().seeded, count) : SecureRandom::Get(count);
}

// Each word gives up to four bytes, lowest first: 0x11223344 gives 44 33 22 11. Five bytes use two
// words, and the rest of the second is dropped. Takes no lock; `Get` holds it for the shared
// stream.
Bytes IdRandom::Draw(Random& stream, size_t count) {
    Bytes bytes;
    bytes.reserve(count);
    while (bytes.size() < count) {
        const uint32_t word = stream.NextUInt();
        for (int shift = 0; shift < 32 && bytes.size() < count; shift += 8)
            bytes.push_back(static_cast<uint8_t>(word >> shift));
    }
    return bytes;
}

uint32_t IdRandom::Below(uint32_t bound) {
    // No word is drawn here, so a seeded stream does not advance.
    if (bound <= 1) return 0;
    // Multiply-shift: uniform enough for ids, with no division.
    return static_cast<uint32_t>((static_cast<uint64_t>(NextWord()) * bound) >> 32);
}

void IdRandom::Seed(uint32_t seed) {
    std::lock_guard lock(Ids().mutex);
    Ids().seeded.emplace(seed);
}

void IdRandom::Unseed() {
    std::lock_guard lock(Ids().mutex);
    Ids().seeded.reset();
}

}  // namespace Engine
