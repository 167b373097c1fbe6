/*
 * Turns rows of a rank table into rank objects that test a place and name themselves. Each row is
 * read with the definition made just before it, because a top rank begins where the previous one
 * left off, so rows must be handled in order with the last result passed on. Order checks only
 * log: a definition is returned either way. Top ranks test the position alone, while better and
 * below ranks first turn their share and the row count into a place.
 */
#include "game/model/ranks/RankDefinition.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/records/competition/RankRaw.h"

namespace Kelvo {

namespace {

/// The last place of the best share `percent` of a board of `count` rows, in single precision as the
/// server reckons it.
int32_t LastPlaceOfShare(float percent, int64_t count) {
    // With percent 0.75 and 10 rows, 0.25 * 10 = 2.5 floors to 2: places 1 and 2 pass a better
    // rank, 3 onward a below rank.
    return static_cast<int32_t>(std::floor((1.0f - percent) * static_cast<float>(count)));
}

Engine::Ref<RankDefinition> BetterAfter(const RankRaw& row, const RankDefinition* previous) {
    // Percentages are expected to fall from row to row: 50 after 90 is fine, 90 after 50 is
    // logged.
    if (auto* better = dynamic_cast<const RankDefinitionBetter*>(previous); better && better->better < row.better)
        Engine::Log::Error("After \"{}\" there should not be \"better rank {}\" (smaller percent)",
                           previous->ToString(), row.better);
    return Engine::New<RankDefinitionBetter>(row.better);
}

Engine::Ref<RankDefinition> BelowAfter(const RankRaw& row, const RankDefinition* previous) {
    if (dynamic_cast<const RankDefinitionTop*>(previous))
        Engine::Log::Error("After \"{}\" there should not be \"below rank {}\"", previous->ToString(), row.below);
    // The same percent gives the same last place, so below takes over exactly where better stops,
    // with no gap or overlap.
    if (auto* better = dynamic_cast<const RankDefinitionBetter*>(previous); better && better->better != row.below)
        Engine::Log::Error("After \"{}\" there should not be \"below rank {}\" (different percent)",
                           previous->ToString(), row.below);
    return Engine::New<RankDefinitionBelow>(row.below);
}

Engine::Ref<RankDefinition> TopAfter(const RankRaw& row, const RankDefinition* previous) {
    const auto disorder = [&](int32_t start) {
        Engine::Log::Error("After \"{}\" there should not be \"top rank {}-{}\"", previous->ToString(), start, row.top);
    };
    if (auto* top = dynamic_cast<const RankDefinitionTop*>(previous)) {
        if (top->end >= row.top) disorder(top->nextStart);
        return Engine::New<RankDefinitionTop>(top->nextStart, row.top);
    }
    if (dynamic_cast<const RankDefinitionBetter*>(previous)) disorder(row.top);
    // With no top rank to continue, the range is the single place: a first row of 1 becomes 1-1.
    return Engine::New<RankDefinitionTop>(row.top, row.top);
}

}  // namespace

// The previous definition may be null for the first row, since the casts then yield null and no
// check dereferences it.
Engine::Ref<RankDefinition> RankDefinition::GetDefinition(const RankRaw& row, const RankDefinition* previous) {
    if (dynamic_cast<const RankDefinitionBelow*>(previous))
        Engine::Log::Error("After \"{}\" there should not be any rank", previous->ToString());
    // Better takes precedence over below, and below over top, if a row sets several.
    if (row.better >= 1) return BetterAfter(row, previous);
    if (row.below >= 1) return BelowAfter(row, previous);
    return TopAfter(row, previous);
}

std::string RankDefinitionTop::ToString() const { return fmt::format("top rank {}-{}", start, end); }

bool RankDefinitionTop::IsCorrectRank(int64_t, int32_t position) const { return start <= position && position <= end; }

std::string RankDefinitionTop::GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const {
    const std::string first = Tarnwick::Core::NumberFormatting::Format(start);
    if (start == end) {
        const Tarnwick::Core::FormatArg args[] = {first};
        return localization.LocalizeFormat("ID_RankTopX", args);
    }
    const std::string last = Tarnwick::Core::NumberFormatting::Format(end);
    const Tarnwick::Core::FormatArg args[] = {first, last};
    return localization.LocalizeFormat("ID_RankTopXY", args);
}

std::string RankDefinitionBetter::ToString() const { return fmt::format("better rank {}", better); }

bool RankDefinitionBetter::IsCorrectRank(int64_t count, int32_t position) const {
    // Without the lower bound, position 0 would pass, as the last place is never under 0 for a
    // share up to 1.
    return position > 0 && LastPlaceOfShare(percent, count) >= position;
}

std::string RankDefinitionBetter::GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const {
    const std::string share = std::to_string(better) + "%";
    const Tarnwick::Core::FormatArg args[] = {share};
    return localization.LocalizeFormat("ID_RankBetterX", args);
}

std::string RankDefinitionBelow::ToString() const { return fmt::format("bellow rank {}", below); }

bool RankDefinitionBelow::IsCorrectRank(int64_t count, int32_t position) const {
    return LastPlaceOfShare(percent, count) < position;
}

std::string RankDefinitionBelow::GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const {
    const std::string share = std::to_string(below) + "%";
    const Tarnwick::Core::FormatArg args[] = {share};
    return localization.LocalizeFormat("ID_RankBelowX", args);
}

}  // namespace Kelvo
