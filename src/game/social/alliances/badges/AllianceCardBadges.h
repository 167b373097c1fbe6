#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

class GuiNotification;
class GuiNotificationManager;

/// The badges an alliance's card gathers in its one dot: join requests waiting and levels to claim.
namespace AllianceCardBadges {
/// Whether either of the two badges is on.
bool AnyOn(const GuiNotificationManager& notifications);
/// Whether a change of `changed` may move the dot; a change of no kind may move any.
bool Concerns(const Engine::Ref<GuiNotification>& changed);
}  // namespace AllianceCardBadges

}  // namespace Kelvo
