#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/mission/commentaries/StoryComment.h"

namespace Engine {
class Container;
}

namespace Kelvo {

class CommentariesConfigRow;
class StoryTrigger;

/// One remark of the commentaries table: what fires it, whether it is a filler that yields to specific remarks,
/// and its lines in order.
class CommentaryStory : public Engine::Object {
public:
    static void Describe(Engine::Type<CommentaryStory>& type) { type.Name("Kelvo::CommentaryStory"); }

    /// The shape of the row's lines.
    struct PopUpData {
        static void Describe(Engine::Type<PopUpData>& type);
        std::vector<StoryComment::StoryCommentData> popups;
    };

    /// The row's trigger, built with the container's collaborators (none for an unknown id), and its lines; lines
    /// that are no JSON object with a list leave the story without lines.
    CommentaryStory(Engine::Container& container, const CommentariesConfigRow& row);

    const Engine::Ref<StoryTrigger>& trigger() const { return m_Trigger; }
    bool isGeneric() const { return m_IsGeneric; }
    const std::vector<StoryComment>& comments() const { return m_Comments; }

private:
    Engine::Ref<StoryTrigger> m_Trigger;
    bool m_IsGeneric = false;
    std::vector<StoryComment> m_Comments;
};

}  // namespace Kelvo
