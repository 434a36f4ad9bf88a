/*
 * Finds a sprite by atlas name and sprite name, reading an atlas from XML the first time it is
 * asked for. Load fills two parallel lists from the file and BuildDictionary joins them into the
 * map that GetSprite searches. The loaded atlases are held in a service of the current runtime,
 * keyed by atlas name.
 */
#include "kit/ui/Atlas.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <pugixml.hpp>

namespace kit {

void Atlas::BuildDictionary(std::string_view atlasName) {
    Dics = std::make_unique<
        std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>>();
    // The two lists are matched by index, and a name past the end of Sprites counts as a missing
    // sprite.
    for (size_t i = 0; i < SpriteNames.size(); ++i) {
        const auto& sprite = i < Sprites.size() ? Sprites[i] : nullptr;
        if (!sprite) {
            engine::Log::Error("Atlas {}: the sprite {} is missing", atlasName, SpriteNames[i]);
            continue;
        }
        // emplace keeps the first entry, so a repeated name leaves the earlier sprite in place.
        Dics->emplace(SpriteNames[i], sprite);
    }
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
    engine::Assets& assets = engine::Runtime::Current().Resources();
    const auto file = assets.Resolve(path, {".xml"});
    const auto text = file ? assets.ReadText(*file) : std::nullopt;
    if (!text) return nullptr;
    pugi::xml_document document;
    if (!document.load_string(text->c_str())) {
        engine::Log::Error("{}: not an atlas", file->string());
        return nullptr;
    }
    auto atlas = std::make_shared<Atlas>();
    // A document without an Atlas root gives an empty loop, and so an atlas with an empty map
    // rather than nullptr.
    for (pugi::xml_node entry : document.child("Atlas").children("Sprite")) {
        atlas->SpriteNames.emplace_back(entry.attribute("name").value());
        atlas->Sprites.push_back(assets.Load<engine::Sprite>(entry.attribute("sprite").value()));
    }
    atlas->BuildDictionary(path);
    return atlas;
}

namespace AtlasManager {
namespace {

struct Loaded {
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> AtlasList;
};

}  // namespace

std::shared_ptr<const engine::Sprite> GetSprite(std::string_view atlasName,
                                                std::string_view spriteName) {
    auto& list = engine::Runtime::Current().Service<Loaded>().AtlasList;
    auto found = list.find(atlasName);
    if (found == list.end()) {
        // A null result is stored too, so later requests stop at the check below without reading
        // the file again.
        found = list.emplace(std::string(atlasName), Atlas::Load("Atlas/" + std::string(atlasName)))
                    .first;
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
    auto sprite = atlas->Dics->find(spriteName);
    if (sprite == atlas->Dics->end()) {
        engine::Log::Error("Sprite is not found：{}, {}", atlasName, spriteName);
        return nullptr;
    }
    return sprite->second;
}

}  // namespace AtlasManager
}  // namespace kit
