/*
 * Converts a line's table texts into the enums and values that the manager works with when it
 * builds the overlay's lines.
 */
#include "game/mission/commentaries/StoryComment.h"

namespace Kelvo {

KELVO_REGISTER(StoryComment::StoryCommentData);

void StoryComment::StoryCommentData::Describe(Engine::Type<StoryCommentData>& type) {
    type.Name("Kelvo::StoryComment::StoryCommentData")
        .Field("position", &StoryCommentData::position)
        .Field("hero", &StoryCommentData::hero)
        .Field("localizationId", &StoryCommentData::localizationId)
        .Field("delay", &StoryCommentData::delay);
}

namespace {

// The comparison is exact and case-sensitive, so "Left" ends up in the center.
StoryComment::Position PositionOf(const std::string& name) {
    if (name == "left") return StoryComment::Position::Left;
    if (name == "right") return StoryComment::Position::Right;
    return StoryComment::Position::Center;
}

// Falls back to the leader without logging, so a misspelled speaker shows up only as the leader
// talking.
StoryComment::Commenter CommenterOf(const std::string& name) {
    if (name == "npc") return StoryComment::Commenter::Npc;
    if (name == "wingman1") return StoryComment::Commenter::Wingman1;
    if (name == "wingman2") return StoryComment::Commenter::Wingman2;
    return StoryComment::Commenter::Leader;
}

}  // namespace

// The text is still a translation id here; CommentariesGameManager::BuildLines localizes it and
// sums the delays.
StoryComment::StoryComment(const StoryCommentData& data)
    : position(PositionOf(data.position)),
      commenter(CommenterOf(data.hero)),
      text(data.localizationId),
      delay(data.delay) {}

}  // namespace Kelvo
