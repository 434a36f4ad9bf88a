// Sprites looked up by name in named atlases: an atlas is an XML asset under "Atlas/" listing its
// sprites, each by a name unique within it and the sprite's resource path.
//
//     <Atlas>
//       <Sprite name="coin" sprite="Sprites/Icons/buy-glod"/>
//     </Atlas>
#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class Atlas {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> Sprites;
    std::vector<std::string> SpriteNames;
    // Name to sprite, built once loaded; a missing sprite is skipped with an error.
    std::unique_ptr<std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>> Dics;

    void BuildDictionary(std::string_view atlasName);
    // Reads the atlas at a resource path; nullptr (logged) when it is missing or malformed.
    static std::shared_ptr<Atlas> Load(std::string_view path);
};

namespace AtlasManager {
// The sprite, or nullptr with an error logged. Each atlas is loaded once per run, a failed
// load included.
std::shared_ptr<const engine::Sprite> GetSprite(std::string_view atlasName,
                                                std::string_view spriteName);
}  // namespace AtlasManager

}  // namespace kit
