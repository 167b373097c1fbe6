#include "engine/render/FrameSignature.h"

#include <cstring>

namespace Engine {

void FrameSignature::MixWord(uint64_t word) {
    m_Hash = (m_Hash ^ word) * 0xFF51AFD7ED558CCDull;
    m_Hash ^= m_Hash >> 32;
}

void FrameSignature::Mix(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= 8; bytes += 8, size -= 8) {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        MixWord(word);
    }
    // The length goes into the last word, so that a run of zeros differs from a shorter one.
    uint64_t tail = static_cast<uint64_t>(size) << 56;
    if (size > 0) std::memcpy(&tail, bytes, size);
    MixWord(tail);
}

}  // namespace Engine
