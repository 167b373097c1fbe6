#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"

namespace Kelvo {

/// One line of a commentary: where it stands, who says it, its translation id and its delay after the line before.
struct StoryComment {
    enum class Position : int32_t { Left = 0, Right = 1, Center = 2 };
    enum class Commenter : int32_t { Leader = 0, Wingman1 = 1, Wingman2 = 2, Npc = 3 };

    /// A line as the commentaries table writes it.
    struct StoryCommentData {
        static void Describe(Engine::Type<StoryCommentData>& type);
        std::string position;
        std::string hero;
        std::string localizationId;
        float delay = 0;
    };

    StoryComment() = default;
    /// "left" and "right" stand aside, any other text in the middle; "npc", "wingman1" and "wingman2" name their
    /// speakers, any other text the leader.
    explicit StoryComment(const StoryCommentData& data);

    Position position = Position::Center;
    Commenter commenter = Commenter::Leader;
    std::string text;
    float delay = 0;
};

}  // namespace Kelvo
