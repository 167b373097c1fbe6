#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/alliances/AlliancePowerFightResultDataRaw.h"

namespace Kelvo::Alliances {

/// The player has seen the last power fight's result; the server pays its rewards to a member who contributed
/// enough, and drops it.
class SetPowerFightResultShown : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<SetPowerFightResultShown>& type) {
        type.Name("Kelvo::Alliances::SetPowerFightResultShown").Base<Tarnwick::Core::ServerCommand>();
    }
    SetPowerFightResultShown() = default;
    explicit SetPowerFightResultShown(Engine::Ref<AlliancePowerFightResultDataRaw> shown)
        : m_Result(std::move(shown)) {}
    std::string id() const override { return "powerfightresultshown"; }

    const Engine::Ref<AlliancePowerFightResultDataRaw>& result() const { return m_Result; }

private:
    Engine::Ref<AlliancePowerFightResultDataRaw> m_Result;
};

}  // namespace Kelvo::Alliances
