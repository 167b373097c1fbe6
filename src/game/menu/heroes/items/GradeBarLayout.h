#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// The bar of an item's grade: one segment per level of the grade side by side, a thin separator between two,
/// centred on its parent. The layout holds the first segment and separator; more are copies of them.
class GradeBarLayout {
public:
    static constexpr float kSeparatorWidth = 4;

    static float SegmentWidth(float maxWidth, int32_t count);
    static float SegmentX(float maxWidth, float width, int32_t index);
    static float SeparatorX(float maxWidth, float width, int32_t index);

    /// Makes `count` segments and `count - 1` separators exist, shows those in use and places them; gives the
    /// segments' width.
    static float Lay(std::vector<Engine::Ref<Engine::Image>>& segments,
                     std::vector<Engine::Ref<Engine::RectTransform>>& separators, float maxWidth, int32_t count);
    /// Colours segment i with `reached` alpha below `gradeNumber`, `ahead` alpha from there.
    static void Colour(const std::vector<Engine::Ref<Engine::Image>>& segments, int32_t count, int32_t gradeNumber,
                       Engine::Color color, float reached, float ahead);

private:
    static void InstantiateGrades(std::vector<Engine::Ref<Engine::Image>>& segments,
                                  std::vector<Engine::Ref<Engine::RectTransform>>& separators, int32_t count);
};

}  // namespace Kelvo
