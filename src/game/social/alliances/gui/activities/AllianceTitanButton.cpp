/*
 * Draws the titans button as one of two pairs of icon and text: the player's intel while no titan
 * is spawned, or the number of spawned titans. Both numbers go into the look text, and a change in
 * either makes the base class call Show. Show then reads them again and switches both pairs
 * together, so exactly one icon is active.
 */
#include "game/social/alliances/gui/activities/AllianceTitanButton.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/gui/TitanGuiNotification.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AllianceTitanButton);

void AllianceTitanButton::Describe(Engine::Type<AllianceTitanButton>& type) {
    type.Name("Kelvo::AllianceTitanButton")
        .Base<AllianceActivityLook>()
        .Field("m_IntelIcon", &AllianceTitanButton::m_IntelIcon)
        .Field("m_TitansIcon", &AllianceTitanButton::m_TitansIcon)
        .Field("m_IntelText", &AllianceTitanButton::m_IntelText)
        .Field("m_TitansText", &AllianceTitanButton::m_TitansText);
}

void AllianceTitanButton::Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Titans = std::move(titans.value);
    m_Wallet = std::move(wallet.value);
    m_Localization = std::move(localization.value);
}

// Empty entries and titans in any other state are skipped. Without a manager or its data the count
// is 0, which puts the button in its intel state.
int32_t AllianceTitanButton::spawnedTitans() const {
    if (!m_Titans || !m_Titans->data()) return 0;
    const auto& titans = m_Titans->data()->titans();
    return static_cast<int32_t>(std::count_if(titans.begin(), titans.end(), [](const auto& titan) {
        return titan && titan->state() == Alliances::TitanState::Spawned;
    }));
}

// A missing wallet or wallet data reads as 0 intel, so the button shows a zero rather than no
// text.
int32_t AllianceTitanButton::intel() const {
    return m_Wallet && m_Wallet->data() ? m_Wallet->data()->GetCurrency(CurrencyType::Intel) : 0;
}

// The titans' states and the intel are read each frame, so that a titan found by another member or the intel of a
// reward shows at once.
std::string AllianceTitanButton::Look() const {
    return std::to_string(spawnedTitans()) + "|" + std::to_string(intel());
}

const std::type_info& AllianceTitanButton::badgeKind() const { return typeid(TitanGuiNotification); }

void AllianceTitanButton::Show(const std::string&) {
    if (!m_Localization) return;
    const int32_t spawned = spawnedTitans();
    const int32_t intel = this->intel();
    // The tests on `spawned` here and below must stay exact opposites, or both pairs or neither
    // would show.
    m_IntelIcon->SetActive(spawned == 0);
    m_TitansIcon->SetActive(spawned > 0);
    m_IntelText->SetText(spawned == 0
                             ? m_Localization->LocalizeFormat("ID_TitansIntelX", {NumberFormatting::Format(intel)})
                             : std::string());
    m_TitansText->SetText(spawned > 0
                              ? m_Localization->LocalizeFormat("ID_TitansAliveX", {NumberFormatting::Format(spawned)})
                              : std::string());
}

}  // namespace Kelvo
