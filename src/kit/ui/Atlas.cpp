#include "kit/ui/Atlas.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <pugixml.hpp>

namespace kit {

void Atlas::OnLoaded(std::string_view atlasName) {
    Dics = std::make_unique<std::unordered_map<std::string, engine::SpriteRef>>();
    for (size_t i = 0; i < SpriteNames.size(); ++i) {
        const engine::SpriteRef sprite = i < Sprites.size() ? Sprites[i] : nullptr;
        if (!sprite) {
            engine::Log::Error("Atlas:{} 中的第{}个Sprite为空 ({})", atlasName, i, SpriteNames[i]);
            continue;
        }
        Dics->emplace(SpriteNames[i], sprite);
    }
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
    engine::Assets& assets = engine::Runtime::Current().Resources();
    auto file = assets.Resolve(path, {".xml"});
    if (!file) return nullptr;
    auto text = assets.ReadText(*file);
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str()) || !doc.child("Atlas")) return nullptr;
    auto atlas = std::make_shared<Atlas>();
    for (const pugi::xml_node& entry : doc.child("Atlas").children("Sprite")) {
        atlas->SpriteNames.emplace_back(entry.attribute("name").value());
        const std::string spritePath = entry.attribute("sprite").value();
        atlas->Sprites.push_back(spritePath.empty() ? nullptr
                                                    : assets.Load<engine::Sprite>(spritePath));
    }
    return atlas;
}

std::map<std::string, std::shared_ptr<Atlas>, std::less<>>& AtlasManager::AtlasList() {
    struct Loaded {
        std::map<std::string, std::shared_ptr<Atlas>, std::less<>> list;
    };
    return engine::Runtime::Current().Service<Loaded>().list;
}

engine::SpriteRef AtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    auto& list = AtlasList();
    auto found = list.find(atlasName);
    if (found == list.end()) {
        auto atlas = Atlas::Load("Atlas/" + std::string(atlasName));
        if (atlas) atlas->OnLoaded(atlasName);
        found = list.emplace(std::string(atlasName), std::move(atlas)).first;
    }
    const std::shared_ptr<Atlas>& atlas = found->second;
    if (!atlas) {
        engine::Log::Error("找到Atlas：{}！但它是空的", atlasName);
        return nullptr;
    }
    if (!atlas->Dics) {
        engine::Log::Error("Atlas:{} 中的Dics为空", atlasName);
        return nullptr;
    }
    auto sprite = atlas->Dics->find(std::string(spriteName));
    if (sprite == atlas->Dics->end()) {
        engine::Log::Error("Sprite is not found：{}, {}", atlasName, spriteName);
        return nullptr;
    }
    return sprite->second;
}

}  // namespace kit
