// The share window: a photo of the shop with the game's logo in its corner, kept as
// "Screenshot.png" in the data folder and handed to the social network's sharing. A successful
// share pays 3 diamonds and is announced with ShareEvent::OnShare.
#pragma once

#include "shop/components/RewardComponent.h"

#include "ui/window/UIWindow.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace windows {

enum class ShareEvent { OnShare = 0 };

class ShareView : public ui::UIWindow {
public:
    static constexpr const char* kFileName = "Screenshot.png";
    static constexpr int kDiamonds = 3;
    // The photo is taken at half the design size: sharp on a feed, small on the disk.
    static constexpr int kPhotoWidth = 540;
    static constexpr int kPhotoHeight = 960;

    static void Describe(engine::Type<ShareView>& type);

    engine::Ref<engine::RawImage> rawImage;
    // The logo's drawing; its pixels become logoTexture.
    engine::SpriteRef logo;
    std::shared_ptr<engine::Texture> logoTexture;
    std::shared_ptr<engine::Texture> cur_tex;
    // The photo being written to the data folder; sharing waits for it.
    engine::Task<bool> saving;
    shop::RewardComponent* rewardComponent = nullptr;

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;
    void Share();
    engine::Routine ShareWhenSaved();
    void CaptureScreenshot();
    // Stamps the logo on the photo, shows it and has it written for sharing.
    void Develop(std::shared_ptr<engine::Texture> photo);
    engine::Routine DevelopNextFrame(std::function<std::shared_ptr<engine::Texture>()> read);
    static std::string GetCurTime();
    // The data folder's copy of the picture.
    static std::string PicturePath();
};

}  // namespace windows
