/*
 * Keeps one random stream, made on first use and seeded with a seed's complement.
 */
#include "engine/core/CosmeticRandom.h"

#include "engine/core/Random.h"

namespace Engine {

Random& CosmeticRandom::Get() {
    static Random cosmetic(~1u);
    return cosmetic;
}

void CosmeticRandom::Seed(uint32_t seed) { Get().Seed(~seed); }

}  // namespace Engine
