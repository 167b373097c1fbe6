/*
 * Places a label at the relative position its look gives and fills in the text.
 */
#include "game/modes/campaign/map/records/AdditionalGUIRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"

namespace Kelvo {

KELVO_REGISTER(AdditionalGUIRecord);

void AdditionalGUIRecord::Initialize(const Engine::Ref<AdditionalGUILook>& lookDefinition) {
    // Without a look the label keeps its former place and text.
    if (!lookDefinition) return;
    // Equal minimum and maximum anchors pin the label to one point of its parent.
    if (auto rect = GetComponent<Engine::RectTransform>())
        rect->SetAnchors({lookDefinition->positionX, lookDefinition->positionY},
                         {lookDefinition->positionX, lookDefinition->positionY});
    // Without a localization module the raw text id is shown.
    if (m_Text)
        m_Text->SetText(m_Localization ? m_Localization->Localize(lookDefinition->textId) : lookDefinition->textId);
}

}  // namespace Kelvo
