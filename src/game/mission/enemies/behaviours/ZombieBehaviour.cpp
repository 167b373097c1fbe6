#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(ZombieBehaviourResources);
KELVO_REGISTER(ZombieBehaviour);

ZombieBehaviour::~ZombieBehaviour() = default;

void ZombieBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                 Engine::Ref<ZombieSkin> skin) {
    m_Zombie = zombie;
    m_Animator = std::move(animator);
    m_Skin = std::move(skin);
    if (zombie && zombie->zombieType() && !zombie->zombieType()->behaviourSetup.empty())
        OverrideSetup(zombie->zombieType()->behaviourSetup);
}

void ZombieBehaviour::OverrideSetup(const std::string& json) {
    Engine::Json text;
    try {
        text = Engine::Json::Parse(json);
        if (text.kind() != Engine::JsonKind::Object) throw Engine::JsonError("not an object");
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error("{}: the behaviour setup cannot be read ({}); the authored values stay", GetType().name,
                           error.what());
        return;
    }
    // A member that fails half-way must not leave the ones before it changed: they are put back as they were.
    const Engine::Json authored = Engine::JsonSerializer::Write(this, GetType());
    try {
        Engine::JsonSerializer::Overwrite(text, *this);
    } catch (const std::exception& error) {
        Engine::Json restore = Engine::Json::Object();
        for (const auto& member : text.members())
            if (const Engine::Json* before = authored.Find(member.key)) restore[member.key] = *before;
        Engine::JsonSerializer::Overwrite(restore, *this);
        Engine::Log::Error("{}: the behaviour setup cannot be read ({}); the authored values stay", GetType().name,
                           error.what());
    }
}

void ZombieBehaviour::Deactivate() {
    m_Active = false;
    FreeAttackPoint();
    StopState();
}

void ZombieBehaviour::FreeAttackPoint() {
    if (m_AttackPoint) m_AttackPoint->Free(zombie());
    m_AttackPoint = nullptr;
}

void ZombieBehaviour::SwitchAttackPoint(Engine::Ref<AttackTargetPoint> point) {
    FreeAttackPoint();
    m_AttackPoint = std::move(point);
    if (m_AttackPoint) m_AttackPoint->Occupy(zombie());
}

void ZombieBehaviour::StopState() {
    if (auto owner = zombie()) owner->StopRoutine(m_StateRoutine);
    m_StateRoutine = {};
}

void ZombieBehaviour::SwitchState(State state) {
    StopState();
    m_State = std::move(state);
    auto owner = zombie();
    if (!owner || !m_State.run) return;
    // Started as the enemy's routine, so it ends with the enemy's life; bound to this copy, so it never
    // resumes into a destroyed one.
    m_StateRoutine = owner->StartRoutine(m_State.run());
}

}  // namespace Kelvo
