// The game's music and one-shot sounds. Views ask by meaning (Clip, BGM) or, for a few, by clip
// name; the settings asset AudioConfig maps each meaning to a clip under "AudioClips/clips/" or
// "AudioClips/bgms/". The settings window's two switches arrive as the two volumes.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/types/Fields.h"

#include "engine/audio/AudioSource.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

namespace ui {

class AudioManager : public framework::GameBehaviour {
public:
    // The member names are the clips' own names.
    enum class Clip {
        暴击 = 0,
        下架 = 1,
        上架 = 2,
        箱子出现 = 3,
        开箱子 = 4,
        开门 = 5,
        垃圾桶 = 6,
        时光机 = 7,
        合成 = 8,
        抽奖 = 9,
        引导结束 = 10,
        玩家升级 = 11,
        获得Buff = 12,
        获得物品 = 13,
        获得钻石 = 14,
        获得金币 = 15,
        会员界面 = 16,
        垃圾桶打开 = 17,
        按钮 = 18,
        切页 = 19,
        点击客人 = 20,
        小游戏失败 = 21,
        小游戏胜利 = 22,
        大热卖提示 = 23,
        小游戏开始 = 24,
        拍照分享 = 25,
        漫画音效 = 26,
    };
    enum class BGM { Normal = 0, Charm = 1, Heart = 2 };

    static void Describe(engine::Type<AudioManager>& type);
    static AudioManager* Instance();

    engine::Ref<engine::AudioSource> bgm_audio;
    engine::Ref<engine::AudioSource> clip_audio;

    float bgmVolume() const;
    void SetBgmVolume(float volume);
    float clipVolume() const;
    void SetClipVolume(float volume);

    static void PlayClip(Clip clipType, float volume);
    static void PlayClip(const std::string& name, float volume);
    static std::shared_ptr<const engine::AudioClip> GetClip(Clip type);
    static void PlayBGM(BGM type);
    static void PlayBGM(const std::string& name);
    static std::shared_ptr<const engine::AudioClip> GetBGM(BGM type);

    void Play();
    void Stop();
    void Pause(bool isPause);

    void OnCreate() override;
    void OnDestroy() override;

    static std::string ClipName(Clip clip);

private:
    void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
    void SwitchMusic(std::shared_ptr<const engine::AudioClip> clip);
};

// The clip names of every sound and music, by meaning.
struct AudioConfig {
    std::map<AudioManager::BGM, std::string> bgmNames;
    std::map<AudioManager::Clip, std::string> clipNames;

    static std::shared_ptr<const AudioConfig> Instance();
    static void Read(const pugi::xml_node& root, AudioConfig& into);
};

// Plays a clip by name each time its object is enabled.
class AudioPlayComponent : public engine::Component {
public:
    static void Describe(engine::Type<AudioPlayComponent>& type);
    std::string clipName;
    void OnEnable() override;
};

}  // namespace ui
