#pragma once
#include <map>
#include <optional>
#include <string>

#include "framework/server/alliance/AllianceServerActions.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"

namespace Kelvo::Alliances {

/// The change of one alliance setting, the game's fields among them: the first field that differs between the two
/// versions of the alliance goes to its own endpoint.
class KelvoUpdateAllianceParametersServerAction final
    : public Tarnwick::Core::UpdateAllianceParametersServerAction<KelvoAllianceDataRaw> {
public:
    using UpdateAllianceParametersServerAction::UpdateAllianceParametersServerAction;

protected:
    std::optional<std::string> GetServerActionId(const std::string& fieldName) const override {
        static const std::map<std::string, std::string> ids{{"autoJoinThreshold", "changeallianceautojointhreshold"},
                                                            {"autoKick", "changeallianceautokick"},
                                                            {"autoKickDays", "changeallianceautokickdays"}};
        const auto found = ids.find(fieldName);
        if (found != ids.end()) return found->second;
        return UpdateAllianceParametersServerAction::GetServerActionId(fieldName);
    }
};

}  // namespace Kelvo::Alliances
