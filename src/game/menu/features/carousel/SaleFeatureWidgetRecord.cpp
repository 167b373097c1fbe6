/*
 * Fills a card from a running sale and sends a press to the shop, screen or dialog that fits the
 * sale's main bonus. Initialize stores the sale, writes its texts, requests its picture and
 * connects to the loader's ready event; Update then keeps the countdown going from the stored end
 * time and the server's clock. m_Sale is the state the methods share: when it is null, the
 * countdown and the press do nothing. BeforeReturnToPool gives up the picture and the connection,
 * and OnDestroy repeats it.
 */
#include "game/menu/features/carousel/SaleFeatureWidgetRecord.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/energy/EnergyDialog.h"
#include "game/menu/features/carousel/HeroCrateFeatureWidgetRecord.h"
#include "game/menu/features/section/FeatureDataKinds.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/store/SaleDataRaw.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(SaleFeatureWidgetRecord);

using Sales::SaleBonusType;

void SaleFeatureWidgetRecord::Describe(Engine::Type<SaleFeatureWidgetRecord>& type) {
    using R = SaleFeatureWidgetRecord;
    type.Name("Kelvo::SaleFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_SaleName", &R::m_SaleName)
        .Field("m_EndTime", &R::m_EndTime)
        .Field("m_SaleImage", &R::m_SaleImage)
        .Field("m_Loading", &R::m_Loading)
        .Field("m_Discount", &R::m_Discount);
}

void SaleFeatureWidgetRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<DialogCache>> dialogCache, Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
    Engine::Optional<Engine::Ref<Menu>> menuScreens, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Filled by position, so the order must follow the fields of Services. The last one is the
    // Menu that finds screens, not the GUIMenu below, which only supplies references.
    m_Services = {std::move(menuTexturesLoader.value), std::move(localization.value), std::move(playerManager.value),
                  std::move(guiModule.value),          std::move(dialogCache.value),  std::move(cratesManager.value),
                  std::move(menuScreens.value)};
    // Without it the three references stay null, and the presses that rely on them open nothing.
    if (!menu.value) return;
    m_ShopScreen = menu.value->Reference<ShopScreen>();
    m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
    m_EnergyDialog = menu.value->Reference<EnergyDialog>();
}

std::string SaleFeatureWidgetRecord::PictureId(const std::string& imageId) {
    // The id "spring" gives "Textures/Remote/kelvo-sale-spring.png". An empty id gives an empty
    // string, which ShowPicture treats as no picture.
    return imageId.empty() ? std::string() : "Textures/Remote/kelvo-sale-" + imageId + ".png";
}

std::string SaleFeatureWidgetRecord::DiscountText(const Sales::SaleDataRaw& sale,
                                                  const Tarnwick::Core::LocalizationModule& texts) {
    using Tarnwick::Core::NumberFormatting;
    // A discount is the share of the price still paid, so what it takes off is the rest.
    const float paid = sale.GetModifier(true);
    // With 0.7 still paid, 1 - 0.7 puts 30% into the text. Zero or less counts as no discount, and
    // the bonus is used: a modifier of 1.5 gives 1.5 - 1, so 50% extra.
    if (paid > 0.f) return texts.LocalizeFormat("ID_SaleUpToXOff", {NumberFormatting::FormatPercent(1.f - paid)});
    return texts.LocalizeFormat("ID_SaleUpToXExtra", {NumberFormatting::FormatPercent(sale.GetModifier(false) - 1.f)});
}

void SaleFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    FeatureWidgetRecord::Initialize(data);
    const auto record = data.As<SaleFeatureData>();
    // Overwritten even when the data is of another kind, so a reused card does not go on with its
    // previous sale.
    m_Sale = record ? record->sale() : nullptr;
    if (!m_Sale) return;
    const auto& texts = m_Services.localization;
    if (m_SaleName && texts) m_SaleName->SetText(texts->Localize(m_Sale->localizationId));
    // Has to be set before the countdown is written, since SecondsLeft subtracts from it.
    m_EndTimeStamp = m_Sale->endTimestamp;
    m_Time.Write(m_EndTime.get(), texts.get(), SecondsLeft(), true, "ID_SaleFeatureEndsIn");
    ShowPicture();
    if (m_Discount && texts) m_Discount->SetText(DiscountText(*m_Sale, *texts));
    // Connects once, however often the card is initialized before its return.
    if (m_Services.textures && !std::exchange(m_EventsConnected, true))
        m_Services.textures->TextureReadyToShow.Add(this, &SaleFeatureWidgetRecord::OnTextureReadyToShow);
}

void SaleFeatureWidgetRecord::ShowPicture() {
    if (!m_Services.textures || !m_SaleImage || !m_Loading) return;
    const std::string picture = PictureId(m_Sale ? m_Sale->imageId : std::string());
    // Called for an empty id too, so that the loader also hears of it when a reused card moves
    // from a sale with a picture to one without.
    m_Services.textures->SetRemoteTexture(picture, m_LoadedTexture, *m_SaleImage, *m_Loading);
    if (!picture.empty()) return;
    // Comes after the loader's call, so that both the image and the loading object end up hidden
    // whatever that call did to them.
    m_SaleImage->gameObject().SetActive(false);
    m_Loading->SetActive(false);
}

void SaleFeatureWidgetRecord::OnTextureReadyToShow(std::string textureId) {
    // Compares the full picture path, the form in which ShowPicture requested it. A sale without
    // an image id has nothing to wait for.
    if (m_Sale && !m_Sale->imageId.empty() && textureId == PictureId(m_Sale->imageId)) ShowPicture();
}

int32_t SaleFeatureWidgetRecord::SecondsLeft() const {
    const auto& time = m_Services.players ? m_Services.players->serverTime() : nullptr;
    // Rounded down, so a second that has begun still counts as left: with the end at 100 and the
    // clock at 98.6, the result is 2. Past the end it turns negative.
    const auto now = time ? static_cast<int64_t>(std::floor(time->currentTimeStamp())) : 0;
    return static_cast<int32_t>(m_EndTimeStamp - now);
}

void SaleFeatureWidgetRecord::Update() {
    // Skipped without a sale, when m_EndTimeStamp may still belong to an earlier one.
    if (m_Sale)
        m_Time.Write(m_EndTime.get(), m_Services.localization.get(), SecondsLeft(), false, "ID_SaleFeatureEndsIn");
}

void SaleFeatureWidgetRecord::ShowScreenUnlessCurrent(std::string_view className) {
    const auto screen = m_Services.menu ? m_Services.menu->FindScreen(className) : nullptr;
    const auto& gui = m_Services.gui;
    // A screen already open is left alone, not shown a second time.
    if (screen && gui && gui->currentScreen() != screen) gui->ShowScreen(screen);
}

void SaleFeatureWidgetRecord::ShowEnergyDialog() {
    const auto dialog = m_EnergyDialog ? m_EnergyDialog->Value() : nullptr;
    // Everything is checked before the cache is written, so no dialog type is left there for a
    // dialog that never opens.
    if (!dialog || !m_Services.gui || !m_Services.dialogCache) return;
    // ShowDialog takes only the dialog, so the type it should open with has to be in the cache
    // beforehand.
    m_Services.dialogCache->SetDialogToShow(static_cast<int32_t>(EnergyDialog::Type::AddEnergy));
    m_Services.gui->ShowDialog(dialog);
}

void SaleFeatureWidgetRecord::OnButtonClicked() {
    if (!m_Sale) return;
    const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr;
    // One type decides where the press leads, even if the sale has other bonuses. A type with no
    // case here leaves the press without effect.
    switch (Sales::SalesManager::GetMainType(*m_Sale)) {
        case SaleBonusType::GoldStoreBonus:
        case SaleBonusType::GoldStoreDiscount:
            if (shop) shop->ShowGoldShop(ShopAccessFrom::Rest);
            return;
        case SaleBonusType::HeroCrateDiscount:
            // Borrows the hero crate card's static function but passes this card's own services
            // and dialog reference.
            return HeroCrateFeatureWidgetRecord::ShowCrate("HeroCrate", m_Services.crates.get(),
                                                           m_Services.dialogCache.get(), m_Services.gui.get(),
                                                           m_CrateInfoDialog.get());
        case SaleBonusType::BucksWheelBonus:
        case SaleBonusType::BucksWheelDiscount:
            if (shop) shop->ShowExchangeShop(ShopAccessFrom::Rest);
            return;
        case SaleBonusType::SkillPointsRefillDiscount:
        // Skill point refills and hero power-ups share the hero selection screen, which is found
        // by its registered class name.
        case SaleBonusType::HeroPowerUpDiscount:
            return ShowScreenUnlessCurrent("Kelvo::HeroSelectScreen");
        case SaleBonusType::AddEnergyDiscount:
            return ShowEnergyDialog();
        case SaleBonusType::ResettingDiscount:
            return ShowScreenUnlessCurrent("Kelvo::GameModesScreen");
    }
}

void SaleFeatureWidgetRecord::BeforeReturnToPool() {
    FeatureWidgetRecord::BeforeReturnToPool();
    // Passes the same m_LoadedTexture and targets as ShowPicture, with no picture id.
    if (m_Services.textures && m_SaleImage && m_Loading)
        m_Services.textures->SetRemoteTexture({}, m_LoadedTexture, *m_SaleImage, *m_Loading);
    // The flag is cleared as the handler is removed, so running this again from OnDestroy removes
    // nothing twice.
    if (m_Services.textures && std::exchange(m_EventsConnected, false))
        m_Services.textures->TextureReadyToShow.Remove(this, &SaleFeatureWidgetRecord::OnTextureReadyToShow);
}

// Needed for a card destroyed without a return to the pool, because the loader's event would
// otherwise keep a handler bound to a dead object.
void SaleFeatureWidgetRecord::OnDestroy() { BeforeReturnToPool(); }

}  // namespace Kelvo
