/*
 * Builds one story from a table row: the trigger comes from StoryTrigger::Create and the lines
 * from the row's JSON text. Neither part throws on bad JSON, so a caller must check for a missing
 * trigger and accept an empty list of lines.
 */
#include "game/mission/commentaries/CommentaryStory.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/mission/commentaries/StoryTrigger.h"
#include "game/model/tables/enemies/CommentariesConfig.h"

namespace Kelvo {

KELVO_REGISTER(CommentaryStory::PopUpData);

void CommentaryStory::PopUpData::Describe(Engine::Type<PopUpData>& type) {
    // ReadComments looks up this same key by hand, so the two names must change together.
    type.Name("Kelvo::CommentaryStory::PopUpData").Field("popups", &PopUpData::popups);
}

namespace {

std::vector<StoryComment> ReadComments(const CommentariesConfigRow& row) {
    std::vector<StoryComment> comments;
    if (row.popups().empty()) return comments;
    try {
        const Engine::Json json = Engine::Json::Parse(row.popups());
        // The shape is checked before the typed read; valid JSON of another shape gives no lines
        // and no log entry.
        const Engine::Json* lines = json.kind() == Engine::JsonKind::Object ? json.Find("popups") : nullptr;
        if (!lines || lines->kind() != Engine::JsonKind::Array) return comments;
        // The whole list is converted before the first line is added, so a failed read leaves no
        // half-filled story.
        for (const auto& line : Engine::JsonSerializer::Read<CommentaryStory::PopUpData>(json).popups)
            comments.emplace_back(line);
    } catch (const std::exception& error) {
        Engine::Log::Error("CommentaryStory: the lines of {} are not read: {}", row.id(), error.what());
    }
    return comments;
}

}  // namespace

CommentaryStory::CommentaryStory(Engine::Container& container, const CommentariesConfigRow& row)
    : m_Trigger(StoryTrigger::Create(container, row.triggerId(), row.triggerParams())),
      m_IsGeneric(row.isGeneric()),
      m_Comments(ReadComments(row)) {}

}  // namespace Kelvo
