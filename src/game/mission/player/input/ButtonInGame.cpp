/*
 * Puts on-screen mission controls into the touch dispatcher while their component is enabled, and
 * turns the touches offered to them into events. The base class handles registration, the touch
 * area and the reason given when a press cannot arrive. The button and the slider decide in
 * ProcessClick whether a touch is theirs, and return true to take it.
 */
#include "game/mission/player/input/ButtonInGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/player/input/PlayerInput.h"

namespace Kelvo {

KELVO_REGISTER(ButtonInGameBase);
KELVO_REGISTER(ButtonInGame);
KELVO_REGISTER(SliderInGame);

void ButtonInGameBase::Describe(Engine::Type<ButtonInGameBase>& type) {
    type.Name("Kelvo::ButtonInGameBase")
        .Base<Engine::Component>()
        .Interface<IInputIteractable>()
        .Field("priority", &ButtonInGameBase::m_Priority)
        .Field("buttonTransform", &ButtonInGameBase::m_ButtonTransform);
}

void ButtonInGame::Describe(Engine::Type<ButtonInGame>& type) {
    type.Name("Kelvo::ButtonInGame").Base<ButtonInGameBase>();
}

void SliderInGame::Describe(Engine::Type<SliderInGame>& type) {
    type.Name("Kelvo::SliderInGame").Base<ButtonInGameBase>();
}

void ButtonInGameBase::Construct(Engine::Ref<PlayerInput> input) { m_Input = std::move(input); }

Engine::RectTransform* ButtonInGameBase::buttonRect() const {
    // The serialised area wins over the component's own rect; the result can be null, so callers
    // check it.
    if (m_ButtonTransform) return m_ButtonTransform.get();
    return gameObject().GetComponent<Engine::RectTransform>().get();
}

std::string ButtonInGameBase::debugInfo() const {
    const Engine::RectTransform* rect = buttonRect();
    return rect ? rect->gameObject().name() : "null";
}

std::string ButtonInGameBase::info() const {
    return fmt::format("priority: {} and transform: {}", m_Priority, debugInfo());
}

std::string ButtonInGameBase::WhyNoPress() const {
    if (!m_MyNode || !m_Input) return debugInfo() + " is switched off";
    return m_Input->WhyNotOffered(*this);
}

bool ButtonInGameBase::Covers(const Engine::GameObject& object) const {
    const Engine::RectTransform* rect = buttonRect();
    if (!rect) return false;
    // Walks up from the touched object, so a label nested inside the area counts and a sibling of
    // the area does not.
    for (const Engine::Transform* at = &object.transform(); at; at = at->parent())
        if (&at->gameObject() == &rect->gameObject()) return true;
    return false;
}

void ButtonInGameBase::OnEnable() {
    // The node doubles as the mark of being registered, so a repeated enable adds nothing.
    // Construct only stores the dispatcher and has to run before this.
    if (m_MyNode || !m_Input) return;
    m_MyNode = m_Input->Register(Engine::Ref<IInputIteractable>(this));
}

void ButtonInGameBase::OnDisable() {
    if (!m_MyNode) return;
    if (m_Input) m_Input->UnRegister(m_MyNode.As<PlayerInput::Registration>());
    m_MyNode = nullptr;
}

bool ButtonInGame::ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int, bool) {
    const Engine::RectTransform* rect = buttonRect();
    if (phase != Engine::TouchPhase::Began || !rect || !rect->ContainsScreenPoint(position)) return false;
    Clicked.Raise();
    return true;
}

bool SliderInGame::ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int, bool) {
    const Engine::RectTransform* rect = buttonRect();
    if (!rect) return false;
    if (phase == Engine::TouchPhase::Began && rect->ContainsScreenPoint(position)) {
        TakeValue(position);
        m_IsClicked = true;
        ValueChanged.Raise();
        return true;
    }
    // A drag is not checked against the area again, so a finger sliding past an end still holds
    // the value at that end.
    if (phase == Engine::TouchPhase::Moved && m_IsClicked) {
        TakeValue(position);
        ValueChanged.Raise();
        return true;
    }
    if (phase == Engine::TouchPhase::Ended) m_IsClicked = false;
    return false;
}

void SliderInGame::TakeValue(Engine::Vector2 position) {
    const Engine::RectTransform* rect = buttonRect();
    Engine::Vector2 local{0, 0};
    rect->ScreenPointToLocal(position, local);
    const float min = rect->rect().xMin(), max = rect->rect().xMax();
    // With edges at -100 and 100, a local x of 50 gives 150 / 200 = 0.75, and 130 is clamped to 1.
    // A zero-width area gives 0 instead of a division by zero.
    m_Value = min == max ? 0 : std::clamp((local.x - min) / (max - min), 0.0f, 1.0f);
}

}  // namespace Kelvo
