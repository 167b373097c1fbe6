#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class ITimeLocalization;
}

namespace Kelvo {

class RankRaw;

/// One rank of a leaderboard's reward table: the first places by position, the best players by a share of the
/// board, or everybody after them. The kinds answer whether a position belongs to the rank.
class RankDefinition : public Engine::Object {
public:
    /// The rank of a row, given the rank of the row before (none for the first). Rows out of the expected order
    /// (tops rising, better shares falling, one below with the last better share) still give a rank; the
    /// disorder is logged.
    static Engine::Ref<RankDefinition> GetDefinition(const RankRaw& row, const RankDefinition* previous);

    virtual std::string ToString() const { return {}; }
    /// `count`: rows on the board; `position`: 1 for the first place.
    virtual bool IsCorrectRank(int64_t /*count*/, int32_t /*position*/) const { return false; }
    virtual std::string GetRankName(const Tarnwick::Core::ITimeLocalization& /*localization*/) const { return {}; }
};

/// Places `start` to `end`.
class RankDefinitionTop : public RankDefinition {
public:
    RankDefinitionTop(int32_t start, int32_t end) : start(start), end(end), nextStart(end + 1) {}
    std::string ToString() const override;
    bool IsCorrectRank(int64_t count, int32_t position) const override;
    std::string GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const override;

    int32_t start;
    int32_t end;
    int32_t nextStart;
};

/// The best share of the board: "better than `better` percent of the players".
class RankDefinitionBetter : public RankDefinition {
public:
    explicit RankDefinitionBetter(int32_t better) : better(better), percent(static_cast<float>(better) / 100.0f) {}
    std::string ToString() const override;
    bool IsCorrectRank(int64_t count, int32_t position) const override;
    std::string GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const override;

    int32_t better;
    float percent;
};

/// Everybody after the best share of `below` percent.
class RankDefinitionBelow : public RankDefinition {
public:
    explicit RankDefinitionBelow(int32_t below) : below(below), percent(static_cast<float>(below) / 100.0f) {}
    std::string ToString() const override;
    bool IsCorrectRank(int64_t count, int32_t position) const override;
    std::string GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const override;

    int32_t below;
    float percent;
};

}  // namespace Kelvo
