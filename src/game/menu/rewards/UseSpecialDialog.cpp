/*
 * Fills a dialog for rewards that are not explained by a card: name, picture, description, what
 * the player has, and for event tokens a countdown. Initialize takes the reward from the dialog
 * cache, starts from texts chosen by reward type and overrides them for nanobots and event tokens.
 * SetUpExpiry stores which cycle is counted and with which text; Update then rewrites the line
 * from that state while the timer is active. The icon's texture is held from Initialize until
 * OnDisable.
 */
#include "game/menu/rewards/UseSpecialDialog.h"

#include <algorithm>
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/EventTokenLook.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/PresetGui.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Currency.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(UseSpecialDialog);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
}

void UseSpecialDialog::Describe(Engine::Type<UseSpecialDialog>& type) {
    type.Name("Kelvo::UseSpecialDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_FindTitleText", &UseSpecialDialog::m_FindTitleText)
        .Field("m_TitleText", &UseSpecialDialog::m_TitleText)
        .Field("m_NanobotText", &UseSpecialDialog::m_NanobotText)
        .Field("m_AmountText", &UseSpecialDialog::m_AmountText)
        .Field("m_DescriptionText", &UseSpecialDialog::m_DescriptionText)
        .Field("m_TimerText", &UseSpecialDialog::m_TimerText)
        .Field("m_IconImage", &UseSpecialDialog::m_IconImage)
        .Field("m_FactionImage", &UseSpecialDialog::m_FactionImage)
        .Field("m_CloseDialog", &UseSpecialDialog::m_CloseDialog);
}

// The dialog cache and the wallet are required. The other services may be null, and the part of
// the dialog that depends on a missing one is left empty or hidden.
void UseSpecialDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                 Engine::Ref<DialogCache> dialogCache, Engine::Ref<Wallet> wallet,
                                 Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPoints,
                                 Engine::Optional<Engine::Ref<EnergyManager>> energy,
                                 Engine::Optional<Engine::Ref<NanobotManager>> nanobots,
                                 Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails,
                                 Engine::Optional<Engine::Ref<VipManager>> vip,
                                 Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                 Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_DialogCache = std::move(dialogCache);
    m_Wallet = std::move(wallet);
    m_SkillPoints = std::move(skillPoints.value);
    m_Energy = std::move(energy.value);
    m_Nanobots = std::move(nanobots.value);
    m_PlayerDetails = std::move(playerDetails.value);
    m_Vip = std::move(vip.value);
    m_Alliances = std::move(alliances.value);
}

// Gives the progress within the current level, such as "120 / 500". At the top level there is no
// next goal, so the total stands alone. The result is empty outside an alliance, and that test has
// to come before the alliance is dereferenced.
std::string UseSpecialDialog::AllianceExperienceLine() const {
    if (!m_Alliances || !m_Alliances->isInAlliance()) return {};
    const Alliances::Alliance& alliance = *m_Alliances->data()->alliance();
    if (alliance.isMaxLevel()) return Format::Format(alliance.totalExperience());
    return Format::Format(alliance.currentLevelExperience()) + " / " +
           Format::Format(alliance.currentLevelMaxExperience());
}

void UseSpecialDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseDialog) m_CloseDialog->onClick.Add(this, &UseSpecialDialog::OnClose);
}

// An empty result means that there is no count to show, which differs from 0: a count of 0 still
// produces the owned line.
std::optional<int> UseSpecialDialog::OwnedAmount(const GameReward& reward) const {
    // Tested by class before the switch, because nanobots are counted per id and the reward type
    // alone does not tell which one is meant.
    if (const auto* nanobot = dynamic_cast<const GameRewardNanoBot*>(&reward))
        return m_Nanobots ? std::optional<int>(m_Nanobots->data()->GetNanobotCount(nanobot->id())) : std::nullopt;
    switch (reward.type()) {
        case RewardType::Energy:
            return m_Energy ? std::optional<int>(m_Energy->data()->energyNumber()) : std::nullopt;
        case RewardType::SkillPoint:
            return m_SkillPoints ? std::optional<int>(m_SkillPoints->data()->skillPoints()) : std::nullopt;
        default:
            break;
    }
    // What is left is looked up as a currency. A reward type without one, which is neither energy
    // nor skill points, ends with no amount.
    const auto currency = Currency::CurrencyOf(reward.type());
    if (!currency) return std::nullopt;
    return m_Wallet->data()->GetCurrency(*currency);
}

// Chooses between three forms: progress towards a level, a plain owned count, or an empty line
// when the service behind it is missing or the reward has no count.
std::string UseSpecialDialog::OwnedLine(const GameReward& reward) const {
    // A missing manager becomes a null reference here, so the cases below need a single test. The
    // conditional yields a temporary, whose life the const reference extends to the end of the
    // method.
    const auto& player = m_PlayerDetails ? m_PlayerDetails->data() : Engine::Ref<PlayerDetailData>();
    const auto& vip = m_Vip ? m_Vip->data() : Engine::Ref<VipData>();
    switch (reward.type()) {
        // Has its own case so that these points get no line at all instead of going on to the
        // owned count.
        case RewardType::AllianceTasksPoints:
            return {};
        case RewardType::AllianceExperience:
            return AllianceExperienceLine();
        case RewardType::PlayerExperience:
            if (!player) return {};
            if (player->isMaxLevel()) return Format::Format(player->experience());
            return Format::Format(player->experience()) + " / " + Format::Format(player->maxExperience());
        case RewardType::VipPoint:
            if (!vip) return {};
            // At the top level a localized word replaces the numbers, unlike player experience,
            // which keeps showing its value.
            if (vip->isMaxLevel()) return localization->Localize("ID_Max");
            return Format::Format(vip->points()) + " / " + Format::Format(vip->currentMaxPoints());
        default:
            break;
    }
    const auto owned = OwnedAmount(reward);
    return owned ? localization->LocalizeFormat("ID_OwnedItemsX", {Format::Format(*owned)}) : std::string();
}

void UseSpecialDialog::Initialize() {
    GUIDialog::Initialize();
    const Engine::Ref<GameReward>& reward = m_DialogCache->selectedGameReward();
    // Without a selected reward nothing is filled in, and the reference is not followed.
    if (!reward) return;
    const RewardType type = reward->type();
    std::string name = localization->Localize(RewardTypeGui::GetLocalizationName(type));
    // Title and name start out equal. A nanobot changes the title, the picture and the numeral but
    // keeps the general name; event tokens replace both title and name.
    std::string title = name, picture = RewardTypeGui::GetBigTextureName(type), nanobotText;
    if (const auto* nanobot = dynamic_cast<const GameRewardNanoBot*>(reward.get())) {
        title = localization->LocalizeFormat("ID_XXPNanobots", {Format::Format(nanobot->nanobotXp())});
        picture = NanobotGui::GetTextureName(nanobot->id());
        nanobotText = Format::FormatRoman(NanobotGui::GetNumber(nanobot->id()));
    }
    // The look of event tokens is asked for with the cycle manager, so their name and faction icon
    // do not come from the reward type. For other rewards it stays empty.
    std::optional<EventTokenLook> look;
    if (type == RewardType::EventPrimaryTokens)
        look = EventTokenLook::Of(CurrencyType::PrimaryEventToken, m_EventCycleManager.get());
    if (type == RewardType::EventSecondaryTokens)
        look = EventTokenLook::Of(CurrencyType::SecondaryEventToken, m_EventCycleManager.get());
    if (look) title = name = localization->Localize(look->nameId);
    if (m_FactionImage) {
        // Set on each showing, so that an icon from an earlier reward is hidden when this one has
        // none.
        m_FactionImage->gameObject().SetActive(look && !look->factionIcon.empty());
        if (look && !look->factionIcon.empty()) m_FactionImage->SetSprite(look->factionIcon);
    }
    if (m_AmountText) m_AmountText->SetText(OwnedLine(*reward));
    if (m_FindTitleText) m_FindTitleText->SetText(name);
    if (m_TitleText) m_TitleText->SetText(title);
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture(picture, m_LoadedTexture, *m_IconImage);
    // The text is empty for anything but a nanobot, which clears a numeral left from an earlier
    // reward.
    if (m_NanobotText) m_NanobotText->SetText(nanobotText);
    if (m_DescriptionText)
        m_DescriptionText->SetText(localization->Localize(RewardTypeGui::GetLocalizationDescription(type)));
    // Has to run before the timer is written: it stores the cycle that ExpiryRemaining reads as
    // well as the text id and arguments passed to Write.
    const bool expiry = SetUpExpiry(type);
    if (m_TimerText) m_TimerText->gameObject().SetActive(expiry);
    if (expiry)
        m_ShownTime.Write(m_TimerText.get(), localization.get(), std::max(ExpiryRemaining(), 0), true,
                          m_TimeLocalizationId, m_ExpiryArguments);
}

// Returns true only for event tokens whose own cycle is present, or active in the secondary case.
// Otherwise it returns false and leaves the stored values alone; they are not read then, because
// the timer object is switched off.
bool UseSpecialDialog::SetUpExpiry(RewardType type) {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    if (!data) return false;
    if (type == RewardType::EventPrimaryTokens && data->primaryCycle()) {
        m_IsPrimaryCycle = true;
        m_TimeLocalizationId = "ID_EventTokenExpirationDescription";
        // Both texts get the rate from tokens to soft currency as their first argument. The second
        // is empty for the primary cycle and the localized token name for the secondary one.
        m_ExpiryArguments = {Format::Format(data->primaryCycle()->eventTokensToSoftCurrencyRatio()), std::string()};
        return true;
    }
    if (type == RewardType::EventSecondaryTokens && data->isSecondaryCycleActive()) {
        const auto preset = SecondaryEventCycleGui::GetDefinition(data->secondaryCycle()->theme());
        m_IsPrimaryCycle = false;
        m_TimeLocalizationId = "ID_SecondaryEventTokenExpirationDescription";
        m_ExpiryArguments = {Format::Format(data->secondaryCycle()->eventTokensToSoftCurrencyRatio()),
                             localization->Localize(preset->tokenLocalizationId)};
        return true;
    }
    return false;
}

// Reads the time from the cycle data on each call instead of counting down a stored value. A
// missing manager, missing data or a cycle that has gone gives 0, and the callers raise a negative
// time to 0.
int32_t UseSpecialDialog::ExpiryRemaining() const {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    if (!data) return 0;
    if (m_IsPrimaryCycle) return data->primaryCycle() ? data->primaryCycle()->timeRemaining() : 0;
    return data->secondaryCycle() ? data->secondaryCycle()->timeRemaining() : 0;
}

void UseSpecialDialog::Update() {
    // Spent tokens are gone at the cycle's end: the line stands at 0 from then on.
    if (m_TimerText && m_TimerText->gameObject().activeSelf())
        m_ShownTime.Write(m_TimerText.get(), localization.get(), std::max(ExpiryRemaining(), 0), false,
                          m_TimeLocalizationId, m_ExpiryArguments);
}

void UseSpecialDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void UseSpecialDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Passes an empty picture for the icon when the dialog is hidden, but only if a texture name
    // was recorded, so hiding it with nothing loaded does not call the loader.
    if (m_TexturesLoader && m_IconImage && !m_LoadedTexture.empty())
        m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_IconImage);
}

void UseSpecialDialog::OnDestroy() {
    // Takes back the handler that FirstInitialize added, so the button keeps no callback to a
    // destroyed dialog.
    if (m_CloseDialog) m_CloseDialog->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
