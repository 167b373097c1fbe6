#pragma once
#include "engine/data/Bytes.h"

namespace Engine {

/// Random bytes from the system's cryptographic generator.
class SecureRandom {
public:
    static Bytes Get(size_t count);
    /// Random bytes none of which is zero.
    static Bytes GetNonZero(size_t count);
};

}  // namespace Engine
