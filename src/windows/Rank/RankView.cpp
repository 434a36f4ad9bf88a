/*
 * Ranks the player's total earnings among the table's rows and shows them in a scrolling list with
 * a separate own row. UpdateView takes a snapshot of rows, earnings and rank, and SetItem fills
 * the list's cells from it. The player's entry is inserted at index m_rank, which pushes later
 * rows down by one. OnFrame hides the separate row while the list reports the player's cell as
 * inside.
 */
#include "windows/Rank/RankView.h"

#include "engine/types/Fields.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"

namespace windows {
namespace {

// The values index RankItemSwitcherView::items, so their order must match the order of that list.
enum Look { Own = 0, First = 1, Podium = 2, Others = 3 };
constexpr int kPodium = 4;

engine::BigInt Whole(double value) {
    return engine::BigInt::FromDouble(value).value_or(engine::BigInt(0));
}

void Enable(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->SetEnabled(on);
}

}  // namespace

void RankItemView::Describe(engine::Type<RankItemView>& type) {
    type.Field("rankImage", &RankItemView::rankImage, engine::Optional);
    type.Field("text_bg", &RankItemView::text_bg, engine::Optional);
    type.Field("bgImage", &RankItemView::bgImage, engine::Optional);
    type.Field("rankSprite", &RankItemView::rankSprite, engine::Optional);
    type.Field("rank", &RankItemView::rank, engine::Optional);
    type.Field("nameText", &RankItemView::nameText, engine::Optional);
    type.Field("numText", &RankItemView::numText, engine::Optional);
}

void RankItemView::SetData(int place, const std::string& name, const std::string& text,
                           bool isSelf) {
    Enable(text_bg, false);
    Enable(rankImage, false);
    Enable(bgImage, false);
    if (place < 0) {
        if (rank) rank->SetText("100+");
        Enable(text_bg, true);
    } else if (place == 1) {
        Enable(rankImage, true);
        Enable(bgImage, true);
    } else if (place < kPodium) {
        // Places count from 1 and sprites from 0: place 3 takes rankSprite[2].
        if (rankImage && place - 1 < static_cast<int>(rankSprite.size())) {
            rankImage->SetSprite(rankSprite[place - 1]);
        }
        Enable(rankImage, true);
    } else {
        if (rank) rank->SetText(std::to_string(place));
        Enable(text_bg, true);
    }
    if (nameText) {
        nameText->SetText(isSelf ? framework::TextConfig::TranslationOr("You", "You")
                                 : "ID:" + name);
    }
    if (numText) numText->SetText(text);
}

void RankItemSwitcherView::Describe(engine::Type<RankItemSwitcherView>& type) {
    type.Field("items", &RankItemSwitcherView::items);
}

void RankItemSwitcherView::SetItem(int place, const std::string& name, const engine::BigInt& amount,
                                   bool isSelf) {
    Look look = Others;
    // Tested before isSelf, so a player in first place gets the First look, not Own.
    if (place == 1) {
        look = First;
    } else if (isSelf) {
        look = Own;
    } else if (place > 0 && place < kPodium) {
        look = Podium;
    }
    for (const auto& item : items) {
        if (item) item->Object().SetActive(false);
    }
    if (look >= static_cast<int>(items.size()) || !items[look]) return;
    items[look]->Object().SetActive(true);
    items[look]->SetData(place, name, framework::Extend::NumberToString(amount, false), isSelf);
}

void RankView::Describe(engine::Type<RankView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("scrollLoop", &RankView::scrollLoop);
    type.Field("self_item", &RankView::self_item);
    type.Field("cellTemplate", &RankView::cellTemplate);
    type.Inject(&RankView::stateModel);
}

// Needs rows sorted by falling earnings. Walking up from the last row, it stops at the first one
// that beats the player: with 900, 500 and 100 against 300 it stops at 500 and returns 2, the
// player's index counted from zero. Equal earnings do not beat the player, who then stands above
// that row. The result runs from 0 to the row count.
int RankView::PlaceOf(const std::vector<std::shared_ptr<GameConfig::Rank>>& rows,
                      const engine::BigInt& earning) {
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        if (rows[i] && Whole(rows[i]->TotalEarnings()) > earning) return i + 1;
    }
    return 0;
}

void RankView::OnEnable() {
    UIWindow::OnEnable();
    UpdateView();
}

void RankView::UpdateView() {
    auto table = framework::ConfigManager::Instance().GetConfig<GameConfig::RankCfg>();
    configs = table ? table->Rows() : std::vector<std::shared_ptr<GameConfig::Rank>>{};
    m_earning = stateModel ? stateModel->TotleMoney.Value() : engine::BigInt(0);
    m_rank = PlaceOf(configs, m_earning);
    const int count = static_cast<int>(configs.size());
    if (count == 0) {
        self_item->SetItem(-1, "", m_earning, true);
        return;
    }
    scrollLoop->InitChilds(count, cellTemplate.TryGet(),
                           [this](int i, engine::SceneObject& cell) { SetItem(i, cell); });
    // The list has as many cells as the table has rows, so inserting the player drops the last
    // row. A rank equal to count lies outside the list and is passed on as -1, shown as 100+.
    const bool inside = m_rank < count;
    self_item->SetItem(inside ? m_rank + 1 : -1, "", m_earning, true);
    if (inside) {
        scrollLoop->SetMiddleIndex(m_rank);
    } else {
        scrollLoop->SetStartIndex(0);
    }
}

void RankView::SetItem(int index, engine::SceneObject& cell) {
    auto* switcher = cell.GetComponent<RankItemSwitcherView>();
    if (!switcher) return;
    if (index == m_rank) {
        switcher->SetItem(m_rank + 1, "", m_earning, true);
        return;
    }
    // Rows after the player's entry sit one cell lower: with m_rank 2, cell 3 shows row 2 as place
    // 4.
    const int row = index > m_rank ? index - 1 : index;
    if (row < 0 || row >= static_cast<int>(configs.size()) || !configs[row]) return;
    switcher->SetItem(index + 1, std::to_string(configs[row]->PlayID()),
                      Whole(configs[row]->TotalEarnings()), false);
}

void RankView::OnFrame() {
    // With an empty table UpdateView returns before InitChilds, so there is no list position to
    // ask about.
    if (configs.empty()) return;
    self_item->Object().SetActive(!scrollLoop->IsInner(m_rank));
}

}  // namespace windows
