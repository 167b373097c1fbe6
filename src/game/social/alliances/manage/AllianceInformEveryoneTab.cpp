/*
 * Fills a tab that presents a message to all members as a locked feature. FirstInitialize blocks
 * the text field once, while Initialize resets the picture, limit, price, texts, send button and
 * lock on every run. Nothing here listens to the send button or charges the price. m_LoadedTexture
 * links Initialize to Hide, which uses it to tell whether there is a picture to let go.
 */
#include "game/social/alliances/manage/AllianceInformEveryoneTab.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

using Alliances::AllianceManager;

KELVO_REGISTER(AllianceInformEveryoneTab);

void AllianceInformEveryoneTab::Describe(Engine::Type<AllianceInformEveryoneTab>& type) {
    type.Name("Kelvo::AllianceInformEveryoneTab")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_Image", &AllianceInformEveryoneTab::m_Image)
        .Field("m_MessageField", &AllianceInformEveryoneTab::m_MessageField)
        .Field("m_MessagePlaceholderText", &AllianceInformEveryoneTab::m_MessagePlaceholderText)
        .Field("m_SendButton", &AllianceInformEveryoneTab::m_SendButton)
        .Field("m_GoldPrice", &AllianceInformEveryoneTab::m_GoldPrice)
        .Field("m_LockIcon", &AllianceInformEveryoneTab::m_LockIcon);
}

void AllianceInformEveryoneTab::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> loader,
                                          Engine::Optional<Engine::Ref<AllianceManager>> alliances) {
    m_TexturesLoader = std::move(loader.value);
    m_Alliances = std::move(alliances.value);
}

void AllianceInformEveryoneTab::FirstInitialize() {
    GUIScreenTab::FirstInitialize();
    m_MessageField->SetInteractable(false);
}

void AllianceInformEveryoneTab::Initialize() {
    GUIScreenTab::Initialize();
    if (m_TexturesLoader) m_TexturesLoader->SetTexture(kBell, m_LoadedTexture, *m_Image);
    // Both the character limit and the price come from the alliance constants; without a manager
    // the two widgets keep what they had.
    if (m_Alliances) {
        m_MessageField->SetCharacterLimit(m_Alliances->Constant(AllianceManager::Ids::alliancePushMessageMaxChar));
        m_GoldPrice->SetText(
            Tarnwick::Core::NumberFormatting::Format(m_Alliances->Constant(AllianceManager::Ids::sendPushGoldPrice)));
    }
    // Drops text left in the field, so that the hint set next does not lie under an old message.
    m_MessageField->SetText("", false);
    if (localization) m_MessagePlaceholderText->SetText(localization->Localize("ID_InputAlliancePushMessageHint"));
    m_SendButton->SetInteractable(false);
    m_LockIcon->SetActive(true);
}

void AllianceInformEveryoneTab::Hide() {
    // An empty name means no picture was loaded, and the call is skipped. Otherwise the empty
    // request replaces the bell, before the base class hides the tab.
    if (m_TexturesLoader && !m_LoadedTexture.empty()) m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_Image);
    GUIScreenTab::Hide();
}

}  // namespace Kelvo
