// The album page of the menu: every photo taken of the shop, in the order taken. A photo opens
// large in the photo window.
#pragma once

#include "shop/components/SkinPhotoComponent.h"

#include "ui/window/UIBehaviour.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

class AibumItemView : public ui::View, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<AibumItemView>& type);

    engine::Ref<engine::Image> image;
    std::shared_ptr<shop::SkinPhotoData> skinPhoto;

    void SetData(std::shared_ptr<shop::SkinPhotoData> photo);
    void OnPointerClick(engine::PointerEvent& event) override;
};

class AibumView : public ui::View {
public:
    static void Describe(engine::Type<AibumView>& type);

    engine::Ref<engine::SceneObject> gird;
    engine::Ref<engine::Text> none_lab;
    shop::SkinPhotoComponent* photoComponent = nullptr;

    void OnEnable() override;
    void UpdateView();
};

}  // namespace windows
