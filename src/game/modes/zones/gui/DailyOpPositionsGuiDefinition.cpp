/*
 * Finds where an operation sits on its category's page, and gives the asset's authors ways to
 * append categories. A lookup goes from element to category to operation, and falls back to a
 * fixed ladder when either step finds nothing. The append helpers build on the same ladder or on
 * CopyToEnd, so a generated category starts with the places the fallback would give.
 */
#include "game/modes/zones/gui/DailyOpPositionsGuiDefinition.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RefAt.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpLook);
KELVO_REGISTER(CategoryLook);
KELVO_REGISTER(DailyOpPositionsGuiDefinition);

namespace {
/// A category's ladder has this many operations.
constexpr int32_t kDailyOpsOfACategory = 5;

}  // namespace

// Coordinates outside the page are pulled to its edge: (-0.1, 1.2) becomes (0, 1).
DailyOpLook::DailyOpLook(float x, float y)
    : positionX(std::clamp(x, 0.0f, 1.0f)), positionY(std::clamp(y, 0.0f, 1.0f)) {}

Engine::Ref<DailyOpLook> DailyOpLook::GetDefaultPosition(int32_t numberIndex) {
    static constexpr std::array<std::pair<float, float>, kDailyOpsOfACategory> kLadder{
        {{0.33f, 0.3f}, {0.66f, 0.3f}, {0.33f, 0.5f}, {0.66f, 0.5f}, {0.5f, 0.7f}}};
    // This check guards the array access below; an index of -1 or 5 gets the centre of the page.
    if (numberIndex < 0 || numberIndex >= kDailyOpsOfACategory) return Engine::New<DailyOpLook>(0.5f, 0.5f);
    const auto [x, y] = kLadder[static_cast<size_t>(numberIndex)];
    return Engine::New<DailyOpLook>(x, y);
}

// An element of value 1 reads categories[0]. The fallback makes a new object on each call, so
// changing it does not alter the asset.
Engine::Ref<DailyOpLook> DailyOpPositionsGuiDefinition::GetDailyOpLook(ElementType type, int32_t dailyOpIndex) const {
    // The pages follow the weekdays; the asset follows the elements' values, Kinetic first.
    const auto category = Engine::RefAt(categories, static_cast<int32_t>(type) - 1);
    if (auto look = category ? Engine::RefAt(category->dailyOps, dailyOpIndex) : nullptr) return look;
    return DailyOpLook::GetDefaultPosition(dailyOpIndex);
}

void DailyOpPositionsGuiDefinition::GenerateDefaultCategoryToEnd() {
    auto category = Engine::New<CategoryLook>();
    for (int32_t index = 0; index < kDailyOpsOfACategory; ++index)
        category->dailyOps.push_back(DailyOpLook::GetDefaultPosition(index));
    categories.push_back(std::move(category));
}

void DailyOpPositionsGuiDefinition::CopyFirstCategoryToEnd() {
    CopyToEnd(categories.empty() ? nullptr : categories.front());
}

void DailyOpPositionsGuiDefinition::CopyLastCategoryToEnd() {
    CopyToEnd(categories.empty() ? nullptr : categories.back());
}

// Each look is created anew, so editing the copy leaves the source category as it was. Null
// entries are left out, and a null source, which the callers pass for an empty list, adds nothing.
void DailyOpPositionsGuiDefinition::CopyToEnd(const Engine::Ref<CategoryLook>& source) {
    if (!source) {
        Engine::Log::Error("No category to copy");
        return;
    }
    auto copy = Engine::New<CategoryLook>();
    for (const auto& look : source->dailyOps)
        if (look) copy->dailyOps.push_back(Engine::New<DailyOpLook>(look->positionX, look->positionY));
    // The push comes after the source has been read, as it may move the elements of the vector.
    categories.push_back(std::move(copy));
}

}  // namespace Kelvo
