#include "windows/Share/ShareView.h"

#include "shop/Fronts.h"

#include "ui/audio/AudioManager.h"

#include "services/core/Backends.h"
#include "services/share/ScreenCaptureUtil.h"
#include "services/share/ShareSDKManager.h"

#include "framework/core/TimeManager.h"
#include "framework/save/PreferenceStore.h"

#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/types/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace windows {
namespace {

using Result = services::ShareSdk::ResponseState;

std::string ResultName(Result result) {
    switch (result) {
        case Result::Begin:
            return "Begin";
        case Result::Success:
            return "Success";
        case Result::Fail:
            return "Fail";
        case Result::Cancel:
            return "Cancel";
        case Result::BeginUPLoad:
            return "BeginUPLoad";
    }
    return "";
}

// The sprite's own pixels, cut out of its atlas page (whose rows run from the top).
std::shared_ptr<engine::Texture> PixelsOf(const engine::Sprite& sprite) {
    if (!sprite.texture) return nullptr;
    const engine::Texture& page = *sprite.texture;
    const int x0 = static_cast<int>(sprite.uv.u0 * page.Width() + 0.5f);
    const int x1 = static_cast<int>(sprite.uv.u1 * page.Width() + 0.5f);
    const int top = static_cast<int>(std::min(sprite.uv.v0, sprite.uv.v1) * page.Height() + 0.5f);
    const int bottom =
        static_cast<int>(std::max(sprite.uv.v0, sprite.uv.v1) * page.Height() + 0.5f);
    const int width = x1 - x0;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) return nullptr;
    auto picture = std::make_shared<engine::Texture>(width, height, sprite.name);
    const auto& from = page.Pixels();
    auto& to = picture->MutablePixels();
    for (int row = 0; row < height; ++row) {
        const size_t source = (static_cast<size_t>(top + row) * page.Width() + x0) * 4;
        std::memcpy(&to[static_cast<size_t>(row) * width * 4], &from[source],
                    static_cast<size_t>(width) * 4);
    }
    picture->Apply();
    return picture;
}

}  // namespace

void ShareView::Describe(engine::Type<ShareView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("rawImage", &ShareView::rawImage);
    type.Field("logo", &ShareView::logo);
    type.Inject(&ShareView::rewardComponent);
    type.Method("Share", &ShareView::Share);
}

std::string ShareView::PicturePath() {
    return (framework::PreferenceStore::Current().Folder() / kFileName).string();
}

void ShareView::OnCreate() {
    UIWindow::OnCreate();
    if (logo) logoTexture = PixelsOf(*logo);
}

void ShareView::OnShow() {
    UIWindow::OnShow();
    CaptureScreenshot();
    shop::Track("Share", {{"State", "Ready"}});
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::拍照分享, 1);
}

void ShareView::CaptureScreenshot() {
    // The shop floor is drawn on a canvas, which the main camera alone leaves out, so the photo is
    // the screen as the player saw it just before this window opened. It is drawn now, with this
    // window hidden, and read back in a later frame, once the driver has drawn it: reading it at
    // once made the frame that opens the window twice as long.
    const auto& drawScreen = services::Backends::Current().DrawScreenAside();
    if (drawScreen) {
        Object().SetActive(false);
        auto read = drawScreen();
        Object().SetActive(true);
        StartRoutine(DevelopNextFrame(std::move(read)));
    } else if (engine::Camera* camera = engine::Camera::Main(engine::Runtime::Current().World())) {
        services::ScreenCaptureUtil::CaptureRect rect{0, 0, kPhotoWidth, kPhotoHeight};
        Develop(services::ScreenCaptureUtil::CaptureCamera(*camera, rect, ""));
    }
}

engine::Routine ShareView::DevelopNextFrame(
    std::function<std::shared_ptr<engine::Texture>()> read) {
    // Two waits: the window may be opened between frames, and the picture is read only after a
    // frame has been drawn since. Sending the photo up to show it waits for the frame after.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    std::shared_ptr<engine::Texture> photo = read();
    co_await engine::NextFrame();
    Develop(std::move(photo));
}

void ShareView::Develop(std::shared_ptr<engine::Texture> photo) {
    cur_tex = std::move(photo);
    if (!cur_tex) return;
    if (logoTexture) {
        services::ScreenCaptureUtil::TextureCombin(*cur_tex, *logoTexture,
                                                   cur_tex->Width() - logoTexture->Width(), 0);
    }
    rawImage->SetTexture(cur_tex);
    const auto folder = framework::PreferenceStore::Current().Folder();
    saving =
        services::ScreenCaptureUtil::SaveTextureInBackground(*cur_tex, folder.string(), kFileName);
}

void ShareView::OnClose() {
    UIWindow::OnClose();
    rawImage->SetTexture(nullptr);
    cur_tex = nullptr;
}

void ShareView::Share() {
    if (!cur_tex) return;
    StartRoutine(ShareWhenSaved());
}

engine::Routine ShareView::ShareWhenSaved() {
    // The photo is shared from its file.
    if (saving.IsValid() && !saving.IsCompleted()) co_await saving;
    if (!cur_tex) co_return;
    shop::Track("Share", {{"State", "Show"}});
    services::ShareSDKManager* sharing = services::ShareSDKManager::Instance();
    if (!sharing) co_return;
    engine::Ref<ShareView> self(this);
    sharing->ShareImage("title", "conent", PicturePath(), [self](Result result) {
        if (!self) return;
        shop::Track("Share", {{"State", ResultName(result)}});
        self->Close();
        if (result != Result::Success) return;
        if (self->rewardComponent) {
            self->rewardComponent->AddReward(shop::RewardData::Make(
                vocabulary::RewardType::Dimond, kDiamonds, shop::RewardSource::Share));
        }
        self->Dispatch(ShareEvent::OnShare);
    });
}

std::string ShareView::GetCurTime() {
    const engine::DateTime now = framework::TimeManager::Now();
    return fmt::format("{}{}{}{}{}{}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}

}  // namespace windows
