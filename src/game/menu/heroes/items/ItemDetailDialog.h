#pragma once
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

class ConfirmDialog;
class HeroManager;
class IItem;
class Wallet;

/// The details of the item the hero screens selected, with its upgrade for cards and soft currency. A shortfall
/// says what is missing and spends nothing.
// TODO(heroes): the statistics, the grade bar and the upgrade celebration with old and new values.
class ItemDetailDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ItemDetailDialog>& type) {
        type.Name("Kelvo::ItemDetailDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_Title", &ItemDetailDialog::m_Title)
            .Field("m_Level", &ItemDetailDialog::m_Level)
            .Field("m_Cards", &ItemDetailDialog::m_Cards)
            .Field("m_Price", &ItemDetailDialog::m_Price)
            .Field("m_Hint", &ItemDetailDialog::m_Hint)
            .Field("m_UpgradeButton", &ItemDetailDialog::m_UpgradeButton)
            .Field("m_CloseButton", &ItemDetailDialog::m_CloseButton);
    }
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<Wallet> wallet,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    /// The selected item of the shown hero, found again by id: a player-data load builds every hero anew.
    Engine::Ref<IItem> item() const;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnUpgrade();
    void OnClose();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Text> m_Cards;
    Engine::Ref<Engine::Text> m_Price;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::Button> m_UpgradeButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
};

}  // namespace Kelvo
