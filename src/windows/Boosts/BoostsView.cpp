/*
 * Lists the boost offers with the money they are worth at the present offline earning speed, and
 * runs a purchase in two stages. A click passes from the item through its OnBuy callback to the
 * page, which checks the diamonds and starts the effect. The store component is called only when
 * that effect reports its end, so the balance does not change here before then.
 */
#include "windows/Boosts/BoostsView.h"

#include "shop/Tables.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/config/EffectController.h"

#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"

#include "vocabulary/Events.h"

#include "engine/types/Fields.h"

namespace windows {

void BoostsItemView::Describe(engine::Type<BoostsItemView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("nameLabel", &BoostsItemView::nameLabel);
    type.Field("desLabel", &BoostsItemView::desLabel);
    type.Field("diamondLabel", &BoostsItemView::diamondLabel);
    type.Field("coinsLabel", &BoostsItemView::coinsLabel);
    type.Field("iconImage", &BoostsItemView::iconImage, engine::Optional);
    type.Field("sprites", &BoostsItemView::sprites, engine::Optional);
    type.Field("buyBtn", &BoostsItemView::buyBtn);
}

void BoostsItemView::OnCreate() {
    GameBehaviour::OnCreate();
    // Attached once per item; the handler reads data and OnBuy at the time of the click, so a
    // later SetData needs no new listener.
    buyBtn->onClick.AddListener([this] { OnClick(); });
}

void BoostsItemView::SetData(std::shared_ptr<GameConfig::Boosts> row, double earningSpeed) {
    data = std::move(row);
    if (!data) return;
    framework::TextConfig::SetTextTerm(nameLabel.TryGet(), data->name_key(), data->name());
    framework::TextConfig::SetTextTerm(desLabel.TryGet(), data->des_key(), data->des());
    // Ids start at 1 and sprites at 0, so id 3 takes sprites[2]. An id of 0 gives -1, which turns
    // into a huge size_t, fails the bound check and leaves the icon as it was.
    const size_t index = static_cast<size_t>(data->id() - 1);
    if (iconImage && index < sprites.size()) iconImage->SetSprite(sprites[index]);
    diamondLabel->SetText(std::to_string(data->diamond()));
    // The speed counts per second, hence 3600 per hour: 2 hours at a speed of 50 show 2 * 50 *
    // 3600 = 360000.
    const double money = static_cast<double>(data->hour()) * earningSpeed * 3600.0;
    coinsLabel->SetText(framework::Extend::NumberToString(money, false));
}

void BoostsItemView::OnClick() {
    if (OnBuy && data) OnBuy(*data);
}

void BoostsView::Describe(engine::Type<BoostsView>& type) {
    type.Base<ui::View>();
    type.Field("grid", &BoostsView::grid);
    type.Field("effectRoot", &BoostsView::effectRoot);
    type.Field("effectMask", &BoostsView::effectMask);
    type.Inject(&BoostsView::shopComponent);
    type.Inject(&BoostsView::stateModel);
    type.Inject(&BoostsView::storeComponent);
}

void BoostsView::OnEnable() {
    View::OnEnable();
    // Clears a mask that may still be up if the page was left before the effect ended.
    effectMask->SetActive(false);
    UpdateView();
}

void BoostsView::UpdateView() {
    auto table = shop::Tables::Get<GameConfig::BoostsCfg>();
    const auto rows = table ? table->Rows() : std::vector<std::shared_ptr<GameConfig::Boosts>>{};
    const double speed = shopComponent ? shopComponent->GetOffLineEarningSpeed() : 0.0;
    UpdateGird(*grid, static_cast<int>(rows.size()), [&](int i, engine::SceneObject& item) {
        auto* entry = item.GetComponent<BoostsItemView>();
        if (!entry) return;
        entry->SetData(rows[i], speed);
        // Assigned rather than added, so refreshing the list never makes one click buy twice.
        entry->OnBuy = [this](const GameConfig::Boosts& row) { OnBuy(row); };
    });
}

void BoostsView::OnBuy(const GameConfig::Boosts& row) {
    if (!stateModel || stateModel->Diamond.Value() < row.diamond()) {
        Dispatch(vocabulary::GameEvent::GameMessage, {vocabulary::MessageType::NoEnoughDiamond});
        return;
    }
    // Looked up again to get a shared pointer: the callback below runs later and must own its row,
    // while the reference in row may not last that long.
    auto paid = shop::Tables::Row<GameConfig::BoostsCfg>(row.id());
    engine::SceneObject* effect =
        ui::EffectConfig::PlayEffect(ui::EffectConfig::EffectAsset::Boots, effectRoot.TryGet());
    auto* controller = effect ? effect->GetComponent<ui::EffectController>() : nullptr;
    if (!controller || !paid) return;  // without the machine's effect nothing can be bought
    effectMask->SetActive(true);
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::时光机, 1);
    // The page can be destroyed while the effect plays. The callback tests this reference first
    // and then ends without buying.
    engine::Ref<BoostsView> self(this);
    controller->OnFinish = [self, paid] {
        if (!self) return;
        self->effectMask->SetActive(false);
        if (self->storeComponent) self->storeComponent->BuyBoosts(*paid);
    };
}

}  // namespace windows
