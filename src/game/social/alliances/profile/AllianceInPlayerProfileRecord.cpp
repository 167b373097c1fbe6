/*
 * Fills the card that shows an alliance on a player's profile and opens that alliance when the
 * card is tapped. Construct stores the services, Initialize binds the alliance to the inner record
 * with Open as its tap callback, and Open compares the tapped alliance with the player's own to
 * tell AlliancePage which case it has.
 */
#include "game/social/alliances/profile/AllianceInPlayerProfileRecord.h"

#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/social/alliances/gui/AlliancePage.h"
#include "game/social/alliances/gui/AllianceRecordGui.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceRankGui.h"

namespace Kelvo {

using Alliances::Alliance;

KELVO_REGISTER(AllianceInPlayerProfileRecord);

void AllianceInPlayerProfileRecord::Describe(Engine::Type<AllianceInPlayerProfileRecord>& type) {
    type.Name("Kelvo::AllianceInPlayerProfileRecord")
        .Base<Engine::Component>()
        .Field("m_Record", &AllianceInPlayerProfileRecord::m_Record)
        .Field("m_AllianceRank", &AllianceInPlayerProfileRecord::m_AllianceRank);
}

void AllianceInPlayerProfileRecord::Construct(
    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Each service may be absent and then stays a null reference, so Initialize and Open test them
    // before use.
    m_Alliances = std::move(alliances.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_Menu = std::move(menu.value);
}

void AllianceInPlayerProfileRecord::Initialize(Alliances::AllianceRank rank, Engine::Ref<Alliance> alliance,
                                               Engine::Ref<Tarnwick::Core::GUIDialog> holder) {
    // Held weakly, so the card does not keep its own dialog alive; Open gets null from the lock
    // once the dialog is gone.
    m_Holder = holder;
    m_Record->Bind(std::move(alliance), {}, [this](Engine::Ref<Alliance> chosen) { Open(std::move(chosen)); });
    if (m_Localization) m_AllianceRank->SetText(AllianceRankGui::Title(rank, *m_Localization));
}

void AllianceInPlayerProfileRecord::Open(Engine::Ref<Alliance> alliance) {
    if (!m_GuiModule || !m_Menu || !m_Alliances || !alliance) return;
    const auto own = m_Alliances->isInAlliance() ? m_Alliances->data()->alliance() : nullptr;
    // Compared by id, since the same alliance may be held in two different objects. This has to be
    // worked out before the next line, which moves `alliance` away.
    const bool isOwn = own && own->id() == alliance->id();
    AlliancePage::Open(*m_GuiModule, *m_Menu, m_Alliances, std::move(alliance), isOwn, m_Holder.Lock().get());
}

}  // namespace Kelvo
