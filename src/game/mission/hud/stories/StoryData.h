#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/mission/commentaries/StoryComment.h"

namespace Kelvo {

class Hero;

/// One line of a battle story: who says it (none for a character outside the roster), the translated quote,
/// where it stands, and the seconds from the story's start until it begins.
class StoryData : public Engine::Object {
public:
    static void Describe(Engine::Type<StoryData>& type) { type.Name("Kelvo::StoryData"); }
    StoryData() = default;
    StoryData(Engine::Ref<Hero> commenter, std::string quote, StoryComment::Position dialogPosition, float delaySeconds)
        : m_Hero(std::move(commenter)), m_Text(std::move(quote)), m_Position(dialogPosition), m_Delay(delaySeconds) {}

    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    const std::string& text() const { return m_Text; }
    StoryComment::Position position() const { return m_Position; }
    float delay() const { return m_Delay; }

private:
    Engine::Ref<Hero> m_Hero;
    std::string m_Text;
    StoryComment::Position m_Position = StoryComment::Position::Left;
    float m_Delay = 0;
};

}  // namespace Kelvo
