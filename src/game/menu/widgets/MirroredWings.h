#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// Two rows of wings that mirror each other across the middle: where a left wing goes to x, its right twin goes to
/// -x. Holds the rows of its owner for the length of a call.
class MirroredWings {
public:
    using Wings = std::vector<Engine::Ref<Engine::Image>>;
    MirroredWings(const Wings& left, const Wings& right) : m_Left(left), m_Right(right) {}

    /// Runs `act` for wing `index` of each row that has it, with the mirror 1 on the left and -1 on the right.
    void Each(int index, const std::function<void(Engine::RectTransform& rect, float mirror)>& act) const;
    /// Both twins of wing `index` at the left one's x.
    void Place(int index, float x) const;

private:
    const Wings& m_Left;
    const Wings& m_Right;
};

}  // namespace Kelvo
