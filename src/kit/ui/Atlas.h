// Named sprite lists. An atlas is an XML file "Atlas/<name>.xml" of <Sprite name=".." sprite=".."/>
// entries; AtlasManager loads each atlas once a run (a failed load included) and looks sprites up
// by name.
#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kit {

class Atlas {
public:
    // Parallel lists: Sprites[i] is named SpriteNames[i]; a sprite that did not load is null.
    std::vector<engine::SpriteRef> Sprites;
    std::vector<std::string> SpriteNames;
    // Name to sprite, built once the lists are loaded; null until then.
    std::unique_ptr<std::unordered_map<std::string, engine::SpriteRef>> Dics;

    // Builds Dics from the lists, skipping (with an error) an entry without a sprite.
    void OnLoaded(std::string_view atlasName);
    // The atlas at the path, or null when there is no such file or it is not an atlas.
    static std::shared_ptr<Atlas> Load(std::string_view path);
};

class AtlasManager {
public:
    // The sprite, or null with an error logged.
    static engine::SpriteRef GetSprite(std::string_view atlasName, std::string_view spriteName);
    // Loaded atlases by name; a failed load is kept as null.
    static std::map<std::string, std::shared_ptr<Atlas>, std::less<>>& AtlasList();
};

}  // namespace kit
