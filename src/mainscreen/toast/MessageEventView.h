// The toast: a refused operation raises a game message, and this view shows it as a short pop-up
// that bounces in, stays two seconds and fades out. A new message replaces the one showing and
// starts the animation again.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mainscreen {

class MessageEventView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<MessageEventView>& type);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> item;
    engine::Sequence sequence;

    void OnCreate() override;
    void OnGetMessage(const engine::Args& args);

    // The toast's text for a message, or nullopt when the message shows nothing.
    static std::optional<std::string> TextOf(const engine::Args& args);

private:
    void Play();
};

}  // namespace mainscreen
