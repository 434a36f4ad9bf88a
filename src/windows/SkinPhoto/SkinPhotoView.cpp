/*
 * Picks a photo when the window is shown and draws its picture, skin names and date. OnShow takes
 * the photo from ViewData or gets the next one through photoComponent, and UpdateView draws
 * whatever photoData then holds. OnShow also sets flag, which makes Close fly the card away before
 * the window really closes. Flip swaps the two faces with a pair of scale tweens, and OnEnable
 * puts the faces back to their starting position.
 */
#include "windows/SkinPhoto/SkinPhotoView.h"

#include "windows/DIY_Shop/DIY_ShopView.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"

#include "ui/config/Configs.h"
#include "ui/window/UIManager.h"

#include "framework/config/TextConfig.h"
#include "framework/core/TimeManager.h"

#include "vocabulary/Events.h"

#include "engine/tween/Tweens.h"
#include "engine/types/Fields.h"
#include "engine/ui/widgets/Button.h"

#include <fmt/format.h>

namespace windows {
namespace {

const engine::Color kOwned = engine::Color::FromBytes(0x3E, 0x9B, 0x2A);
const engine::Color kNotOwned = engine::Color::FromBytes(0xEB, 0x4B, 0x4B);
const glm::vec3 kAlbumCorner{-300.0f, 600.0f, 0.0f};

}  // namespace

void SkinPhotoView::Describe(engine::Type<SkinPhotoView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("state0", &SkinPhotoView::state0);
    type.Field("state1", &SkinPhotoView::state1);
    type.Field("image", &SkinPhotoView::image);
    type.Field("text_lab", &SkinPhotoView::text_lab);
    type.Field("name_lab", &SkinPhotoView::name_lab);
    type.Field("time_lab", &SkinPhotoView::time_lab);
    type.Field("btn_lab", &SkinPhotoView::btn_lab);
    type.Field("buttom_lab", &SkinPhotoView::buttom_lab);
    type.Field("name_root", &SkinPhotoView::name_root);
    type.Field("title_root", &SkinPhotoView::title_root);
    type.Inject(&SkinPhotoView::photoComponent);
    type.Inject(&SkinPhotoView::avatarComponent);
    type.Method("Flip", &SkinPhotoView::Flip);
    type.Method("LinkToAvatarView", &SkinPhotoView::LinkToAvatarView);
}

// Starts each opening with face 0 up, even if the window went away in the middle of a flip. The
// old tweens are killed before the scales are set, because a tween still running would overwrite
// them.
void SkinPhotoView::OnEnable() {
    UIWindow::OnEnable();
    isFliping = false;
    engine::Tweens::Kill(&state0->Transform());
    engine::Tweens::Kill(&state1->Transform());
    state0->Transform().SetLocalScale(glm::vec3(1.0f));
    // Zero width hides a face as if it stood edge-on; height and depth stay at 1, so a flip only
    // changes the width.
    state1->Transform().SetLocalScale(glm::vec3(0.0f, 1.0f, 1.0f));
    state = 0;
}

void SkinPhotoView::OnShow() {
    UIWindow::OnShow();
    flag = false;
    photoData = nullptr;
    // The pointer form of any_cast gives null for empty or differently typed data instead of
    // throwing, so a window opened without a photo takes the other branch below. The caller must
    // pass exactly a shared_ptr to SkinPhotoData.
    if (const auto* given = std::any_cast<std::shared_ptr<shop::SkinPhotoData>>(&ViewData)) {
        photoData = *given;
    }
    if (photoData) {
        framework::TextConfig::SetTextTerm(btn_lab.TryGet(), "UI/Confirm");
        buttom_lab->SetEnabled(false);
    } else if (photoComponent) {
        const auto photos = photoComponent->GetPhotos();
        const int rows = shop::Tables::Count<GameConfig::SkinPhotoInfoCfg>();
        // Photo IDs follow the number already taken: with 3 photos and 10 rows the new one gets ID
        // 4. Once there are as many photos as rows, nothing is added and the last photo is shown
        // again.
        if (static_cast<int>(photos.size()) >= rows) {
            if (!photos.empty()) photoData = photos.back();
        } else {
            photoData = std::make_shared<shop::SkinPhotoData>();
            photoData->ID = static_cast<int>(photos.size()) + 1;
            photoData->time = framework::TimeManager::Now();
            photoComponent->AddPhoto(photoData);
        }
        framework::TextConfig::SetTextTerm(btn_lab.TryGet(), "UI/ShopPhoto_Store");
        buttom_lab->SetEnabled(true);
        // Set for a repeated last photo as well as for a new one, so both fly off on closing.
        flag = true;
        if (photoData) {
            shop::Track("Album", {{"Type", photoData->ID}, {"State", "Show"}});
        }
    }
    UpdateView();
}

void SkinPhotoView::RefreshView() {
    UIWindow::RefreshView();
    UpdateView();
}

// Also reached from RefreshView, so it must cope with having no photo: without a row it returns
// and leaves the card as it was.
void SkinPhotoView::UpdateView() {
    auto row = photoData ? photoData->Vo() : nullptr;
    if (!row) return;
    ui::SpriteConfig::SetSprite(image.TryGet(), ui::SpriteConfig::Load(row->spritePath()));

    const auto skins = row->skins();
    const auto& names = name_root->Children();
    const auto& titles = title_root->Children();
    // Skins, names and titles are matched by position, and the loop ends with the shorter of names
    // and skins. A skin without data is skipped and its label keeps its earlier text.
    for (size_t i = 0; i < names.size() && i < skins.size(); ++i) {
        const int uid = skins[i];
        auto skin = avatarComponent ? avatarComponent->GetAvatardata(uid) : nullptr;
        auto info = skin ? skin->Vo() : nullptr;
        if (!info) continue;
        if (i < titles.size()) {
            framework::TextConfig::SetTextTerm(titles[i]->GetComponent<engine::Text>(),
                                               "UI/SkinPhoto_" + AvatarTypeName(skin->Type()));
        }
        auto* name = names[i]->GetComponent<engine::Text>();
        framework::TextConfig::SetTextTerm(name, info->name_Keys(), info->Name());
        if (name)
            name->SetColor(skin->state.Value() == shop::AvatarData::State::Owned ? kOwned
                                                                                 : kNotOwned);
        if (auto* tap = names[i]->GetComponent<engine::Button>()) {
            // The card can be drawn more than once; without the removal one tap would run a
            // handler for each drawing.
            tap->onClick.RemoveAllListeners();
            tap->onClick.AddListener([this, uid] { OnClickSkinName(uid); });
        }
    }
    framework::TextConfig::SetTextTerm(text_lab.TryGet(), row->textID(), row->textID());
    name_lab->SetText(row->name());
    const engine::DateTime& taken = photoData->time;
    time_lab->SetText(fmt::format("{}/{}/{}", taken.Year(), taken.Month(), taken.Day()));
}

void SkinPhotoView::OnClickSkinName(int uid) {
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) return;
    auto* shopWindow =
        dynamic_cast<ui::UIPanel*>(manager->ShowView(vocabulary::WindowType::DIY_Shop));
    // Integer division takes the skin's type from its uid: 305 / 100 is 3, whose type name selects
    // the shop's panel.
    if (shopWindow)
        shopWindow->SetChildPanel(AvatarTypeName(static_cast<vocabulary::AvatarType>(uid / 100)));
}

void SkinPhotoView::LinkToAvatarView() {
    auto row = photoData ? photoData->Vo() : nullptr;
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!row || !manager) return;
    manager->ShowView(vocabulary::WindowType::DIY_Shop, row->skins());
}

// Narrows the upper face to nothing, then widens the other one, 0.2 + 0.2 = 0.4 seconds in all.
// Presses are ignored until the second tween ends.
void SkinPhotoView::Flip() {
    if (isFliping) return;
    isFliping = true;
    engine::SceneObject* up = state == 0 ? state0.TryGet() : state1.TryGet();
    engine::SceneObject* down = state == 0 ? state1.TryGet() : state0.TryGet();
    // Changed only after up and down have been chosen from the old value.
    state = 1 - state;
    // The tweens finish later, when the window or the face may be gone, so the callbacks hold refs
    // and test them first.
    engine::Ref<SkinPhotoView> self(this);
    engine::Ref<engine::SceneObject> other(down);
    engine::Tweens::Scale(up->Transform(), glm::vec3(0.0f, 1.0f, 1.0f), kFlipSeconds)
        .OnComplete([self, other] {
            if (!self || !other) return;
            engine::Tweens::Scale(other->Transform(), glm::vec3(1.0f), kFlipSeconds)
                .OnComplete([self] {
                    if (self) self->isFliping = false;
                });
        });
}

void SkinPhotoView::Close() {
    if (!flag) {
        UIWindow::Close();
        return;
    }
    flag = false;  // a second press during the flight does not start another
    engine::Transform& frame = Object().Transform();
    engine::Tweens::Scale(frame, glm::vec3(0.0f), kFlySeconds);
    engine::Ref<SkinPhotoView> self(this);
    // Shrinking and moving run together for half a second, and the end of the move closes the
    // window. The qualified call goes straight to the base class instead of back through this
    // override.
    engine::Tweens::LocalMove(frame, kAlbumCorner, kFlySeconds).OnComplete([self] {
        if (self) self->UIWindow::Close();
    });
}

}  // namespace windows
