// The photo window: one photo of the shop on a card that flips to show which skins dressed it.
// Opened from the album it shows that photo; opened from the main screen it takes the next photo
// and, when closed, flies it off towards the album.
#pragma once

#include "shop/components/AvatarComponent.h"
#include "shop/components/SkinPhotoComponent.h"

#include "ui/window/UIWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

class SkinPhotoView : public ui::UIWindow {
public:
    static constexpr float kFlipSeconds = 0.2f;
    static constexpr float kFlySeconds = 0.5f;

    static void Describe(engine::Type<SkinPhotoView>& type);

    engine::Ref<engine::SceneObject> state0;
    engine::Ref<engine::SceneObject> state1;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text_lab;
    engine::Ref<engine::Text> name_lab;
    engine::Ref<engine::Text> time_lab;
    engine::Ref<engine::Text> btn_lab;
    engine::Ref<engine::Text> buttom_lab;
    engine::Ref<engine::SceneObject> name_root;
    engine::Ref<engine::SceneObject> title_root;
    shop::SkinPhotoComponent* photoComponent = nullptr;
    shop::AvatarComponent* avatarComponent = nullptr;

    int state = 0;
    bool isFliping = false;
    std::shared_ptr<shop::SkinPhotoData> photoData;
    bool flag = false;

    void OnEnable() override;
    void OnShow() override;
    void RefreshView() override;
    void Close() override;

    void UpdateView();
    void OnClickSkinName(int uid);
    void LinkToAvatarView();
    void Flip();
};

}  // namespace windows
