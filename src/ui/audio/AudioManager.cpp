/*
 * Plays sounds and music through two audio sources on one manager, which is held in a runtime
 * service and found by the static methods through Instance. A request by meaning goes through
 * AudioConfig to a clip name, a request by name skips that step, and both load the clip by path.
 * Sounds then go to PlayOnce and may overlap, while music goes to SwitchMusic and replaces what
 * was set. Without a manager the play requests do nothing.
 */
#include "ui/audio/AudioManager.h"

#include "ui/config/SettingsAsset.h"

#include "engine/audio/AudioClip.h"
#include "engine/types/TypeRegistry.h"

namespace ui {
namespace {

struct Current {
    engine::Ref<AudioManager> manager;
};

std::string Trimmed(std::string_view text) { return std::string(engine::detail::Trim(text)); }

// Gives an empty string when the enum has not been registered, so log messages still work without
// the table.
template <class E>
std::string NameOf(E value) {
    const auto* names = engine::Runtime::Current().Types().FindEnum<E>();
    return names ? std::string(names->NameOf(static_cast<int64_t>(value))) : std::string();
}

// Trimming the whole path removes blanks at the end of a clip name, which would otherwise make the
// path miss. A blank straight after the folder's slash stays.
std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& path) {
    return engine::Runtime::Current().Resources().Load<engine::AudioClip>(Trimmed(path));
}

}  // namespace

void AudioManager::Describe(engine::Type<AudioManager>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("bgm_audio", &AudioManager::bgm_audio);
    type.Field("clip_audio", &AudioManager::clip_audio);
}

AudioManager* AudioManager::Instance() {
    // FindService may give null, so a request made before a manager exists ends quietly here.
    auto* current = engine::Runtime::Current().FindService<Current>();
    return current ? current->manager.TryGet() : nullptr;
}

void AudioManager::OnCreate() {
    GameBehaviour::OnCreate();
    auto& current = engine::Runtime::Current().Service<Current>();
    // A second manager leaves before it takes the slot or is kept across loads, so the first stays
    // the one that Instance returns.
    if (current.manager && current.manager.TryGet() != this) {
        // The one kept from the start scene plays on.
        Object().OwnerScene().Destroy(Object());
        return;
    }
    current.manager = this;
    // The loading screen starts the music; it plays on into the game scene.
    engine::Runtime::Current().World().KeepAcrossLoads(Object());
}

void AudioManager::OnDestroy() {
    auto& current = engine::Runtime::Current().Service<Current>();
    // The slot is emptied only by the manager that holds it. Without the test, the destruction of
    // a duplicate would cut off the one still playing.
    if (current.manager.TryGet() == this) current.manager = {};
    GameBehaviour::OnDestroy();
}

std::string AudioManager::ClipName(Clip clip) { return NameOf(clip); }

// The sources themselves hold the volumes, with no copy here, and both must be assigned before
// these are called.
float AudioManager::bgmVolume() const { return bgm_audio->Volume(); }
void AudioManager::SetBgmVolume(float volume) { bgm_audio->SetVolume(volume); }
float AudioManager::clipVolume() const { return clip_audio->Volume(); }
void AudioManager::SetClipVolume(float volume) { clip_audio->SetVolume(volume); }

// Null can mean that the settings are missing, that the meaning has no entry or that the clip did
// not load; PlayClip logs the same message for all three.
std::shared_ptr<const engine::AudioClip> AudioManager::GetClip(Clip type) {
    auto config = AudioConfig::Instance();
    if (!config) return nullptr;
    auto name = config->clipNames.find(type);
    if (name == config->clipNames.end()) return nullptr;
    return LoadClip("AudioClips/clips/" + name->second);
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetBGM(BGM type) {
    auto config = AudioConfig::Instance();
    if (!config) return nullptr;
    auto name = config->bgmNames.find(type);
    if (name == config->bgmNames.end()) return nullptr;
    return LoadClip("AudioClips/bgms/" + name->second);
}

void AudioManager::PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    // The effects switch is the source's volume; PlayOneShot scales by it.
    if (volume * clipVolume() <= 0.0f) return;
    clip_audio->PlayOneShot(clip, volume);
}

void AudioManager::PlayClip(Clip clipType, float volume) {
    // The clip is looked up before the volume is considered, so a missing clip is logged even with
    // the effects switched off.
    AudioManager* manager = Instance();
    if (!manager) return;
    auto clip = GetClip(clipType);
    if (!clip) {
        manager->Log("not find clip :" + NameOf(clipType) + " ");
        return;
    }
    manager->PlayOnce(clip, volume);
}

void AudioManager::PlayClip(const std::string& name, float volume) {
    AudioManager* manager = Instance();
    if (!manager) return;
    auto clip = LoadClip("AudioClips/clips/" + name);
    if (!clip) {
        manager->Log("not find clip :" + name + " ");
        return;
    }
    manager->PlayOnce(clip, volume);
}

void AudioManager::SwitchMusic(std::shared_ptr<const engine::AudioClip> clip) {
    // Asking for the clip already set returns without a restart, so the music keeps its position.
    // This holds for stopped or paused music too, which needs Play or Pause(false) to go on.
    if (bgm_audio->Clip() == clip) return;
    bgm_audio->SetClip(std::move(clip));
    bgm_audio->Play();
}

void AudioManager::PlayBGM(BGM type) {
    AudioManager* manager = Instance();
    if (!manager) return;
    auto clip = GetBGM(type);
    // A missing clip leaves the current music playing.
    if (!clip) {
        manager->Log("not find clip :" + NameOf(type) + " ");
        return;
    }
    manager->SwitchMusic(std::move(clip));
}

void AudioManager::PlayBGM(const std::string& name) {
    AudioManager* manager = Instance();
    if (!manager) return;
    auto clip = LoadClip("AudioClips/bgms/" + name);
    if (!clip) {
        manager->Log("not find clip :" + name + " ");
        return;
    }
    manager->SwitchMusic(std::move(clip));
}

void AudioManager::Play() { bgm_audio->Play(); }
void AudioManager::Stop() { bgm_audio->Stop(); }
void AudioManager::Pause(bool isPause) {
    if (isPause) {
        bgm_audio->Pause();
    } else {
        bgm_audio->UnPause();
    }
}

std::shared_ptr<const AudioConfig> AudioConfig::Instance() {
    return SettingsInstance<AudioConfig>("AudioConfig");
}

void AudioConfig::Read(const pugi::xml_node& root, AudioConfig& into) {
    auto& types = engine::Runtime::Current().Types();
    const auto* bgms = types.FindEnum<AudioManager::BGM>();
    const auto* clips = types.FindEnum<AudioManager::Clip>();
    for (pugi::xml_node node : root.children()) {
        const std::string key = node.attribute("key").value();
        const std::string name = node.attribute("name").value();
        const std::string_view kind = node.name();
        // The element's name picks the enum its key is parsed with, and any other element name
        // gives no enum. An entry that cannot be resolved is logged and skipped while the rest
        // still load; for a repeated key the last entry wins.
        const engine::EnumInfo* names = kind == "bgm" ? bgms : kind == "clip" ? clips : nullptr;
        const auto value = names ? names->Parse(key) : std::nullopt;
        if (!value) {
            engine::Log::Error("AudioConfig: unknown {} '{}'", kind, key);
            continue;
        }
        if (kind == "bgm") {
            into.bgmNames[static_cast<AudioManager::BGM>(*value)] = name;
        } else {
            into.clipNames[static_cast<AudioManager::Clip>(*value)] = name;
        }
    }
}

void AudioPlayComponent::Describe(engine::Type<AudioPlayComponent>& type) {
    type.Field("clipName", &AudioPlayComponent::clipName);
}

// The volume of 1 leaves the effects volume as the only scaling.
void AudioPlayComponent::OnEnable() { AudioManager::PlayClip(clipName, 1); }

}  // namespace ui
