/*
 * Picks a random element that differs from a given one by drawing from a pooled list.
 */
#include "game/model/records/core/Enums.h"

#include <vector>

#include "engine/core/Random.h"
#include "framework/core/pools/CollectionsPool.h"
#include "framework/core/utilities/TypeExtensions.h"

namespace Kelvo {

ElementType Enums::GetAnotherRandomElementType(ElementType elementType) {
    std::vector<ElementType>& others = Tarnwick::Core::CollectionsPool::GetList<ElementType>();
    others.insert(others.end(), {ElementType::Electric, ElementType::Kinetic, ElementType::Magnetic,
                                 ElementType::Nuclear, ElementType::Toxic});
    // Removing Toxic leaves four candidates and a draw over Range(0, 4). None is not in the list,
    // so all five stay.
    Tarnwick::Core::TypeExtensions::SwapAndRemove(others, elementType);
    return others[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(others.size())))];
}

}  // namespace Kelvo
