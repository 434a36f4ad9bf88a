/*
 * Resolves the arguments of a GameMessage event to a string and plays it through one tween
 * sequence, built for the first message and kept for later ones. OnGetMessage stops early when
 * TextOf gives nothing or a reference is unset; otherwise it writes the label, collapses the
 * background's scale and hands over to Play. The sequence's own callbacks switch the background
 * object on and off, so no separate flag records whether a message is showing.
 */
#include "mainscreen/toast/MessageEventView.h"

#include "engine/types/Fields.h"

#include "framework/config/TextConfig.h"

#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace mainscreen {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kStaySeconds = 2.0f;
constexpr float kFadeSeconds = 0.5f;

// The pointer form of any_cast matches the exact stored type and gives null otherwise. An argument
// of a type not listed, such as bool, becomes an empty string but still takes its placeholder, so
// the arguments after it keep their positions.
std::string ArgText(const std::any& value) {
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* c = std::any_cast<const char*>(&value)) return *c;
    if (auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
    if (auto* d = std::any_cast<double>(&value)) return fmt::format("{}", *d);
    if (auto* f = std::any_cast<float>(&value)) return fmt::format("{}", *f);
    return {};
}

// Both lambdas hold a Ref and test it on each call, because the sequence is kept between messages
// and the graphic may be gone when a step runs.
engine::TweenHandle FadeTo(engine::Graphic& graphic, float to) {
    engine::Ref<engine::Graphic> ref(&graphic);
    return engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                     [ref](const float& a) {
                                         if (ref) ref->SetAlpha(a);
                                     },
                                     to, kFadeSeconds);
}

}  // namespace

void MessageEventView::Describe(engine::Type<MessageEventView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &MessageEventView::text);
    type.Field("item", &MessageEventView::item);
    type.Listen(vocabulary::GameEvent::GameMessage, &MessageEventView::OnGetMessage);
}

void MessageEventView::OnCreate() {
    GameBehaviour::OnCreate();
    if (item) item->Object().SetActive(false);
}

// The first argument is either finished text or a MessageType; anything else shows nothing. A kind
// named Foo is looked up as "Message/Foo" and falls back to "Foo", while an unnamed value 7 falls
// back to "7". Further arguments fill the placeholders, so "Need {} more" with 5 becomes "Need 5
// more".
std::optional<std::string> MessageEventView::TextOf(const engine::Args& args) {
    if (args.empty()) return std::nullopt;
    if (auto* ready = std::any_cast<std::string>(&args[0])) return *ready;
    auto* kind = std::any_cast<vocabulary::MessageType>(&args[0]);
    if (!kind) return std::nullopt;
    const auto* names = engine::Runtime::Current().Types().FindEnum<vocabulary::MessageType>();
    std::string name = names ? std::string(names->NameOf(static_cast<int64_t>(*kind))) : "";
    if (name.empty()) name = std::to_string(static_cast<int>(*kind));
    std::string shown = framework::TextConfig::TranslationOr("Message/" + name, name);
    // Without extra arguments the text skips fmt, so braces in it are shown as they are.
    if (args.size() == 1) return shown;
    fmt::dynamic_format_arg_store<fmt::format_context> rest;
    for (size_t i = 1; i < args.size(); ++i) rest.push_back(ArgText(args[i]));
    try {
        return fmt::vformat(shown, rest);
    } catch (const fmt::format_error&) {
        // vformat throws when the translation has more placeholders than there are arguments or is
        // malformed; the unformatted text is shown instead.
        return shown;
    }
}

void MessageEventView::OnGetMessage(const engine::Args& args) {
    auto shown = TextOf(args);
    if (!shown || !text || !item) return;
    text->SetText(*shown);
    item->Object().Transform().SetLocalScale(glm::vec3(0));
    Play();
}

void MessageEventView::Play() {
    if (sequence.IsActive()) {
        sequence.Restart();
        return;
    }
    // The sequence's callbacks capture these Refs rather than this, and check them before each
    // use.
    engine::Ref<engine::Image> background = item;
    engine::Ref<engine::Text> label = text;
    sequence = engine::Tweens::MakeSequence();
    sequence
        .AppendCallback([background, label] {
            // The fade at the end leaves both alphas at 0, so each run has to restore them before
            // the pop-in.
            if (!background || !label) return;
            background->Object().SetActive(true);
            background->SetAlpha(1);
            label->SetAlpha(1);
        })
        .Append(engine::Tweens::Scale(item->Object().Transform(), 1.0f, kPopSeconds)
                    .SetEase(engine::EaseType::EaseOutBounce))
        .AppendInterval(kStaySeconds)
        .Append(FadeTo(*item, 0))
        .Join(FadeTo(*text, 0))
        .AppendCallback([background] {
            if (background) background->Object().SetActive(false);
        });
    // Keeps the finished sequence alive, so that the next message finds it active and takes the
    // Restart branch above. One run lasts 0.5 + 2 + 0.5 = 3 seconds, the two fades being joined to
    // run together.
    sequence.SetAutoKill(false);
    sequence.SetOwner(Object());
}

}  // namespace mainscreen
