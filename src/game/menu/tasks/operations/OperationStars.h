#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// Shows one star per objective of an operation, gold for the claimed ones.
void ShowOperationStars(const std::vector<Engine::Ref<Engine::Image>>& stars, int32_t objectives, int32_t claimed);

}  // namespace Kelvo
