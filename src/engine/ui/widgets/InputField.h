// A text field: tapping it selects it, and while selected it takes typed text and editing keys
// from Input. The content type filters what may be typed; the limit counts characters, not bytes.
// Return ends the edit; so does tapping elsewhere. While it is focused a caret blinks before the
// character it stands at.
#pragma once

#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Signal.h"

#include <string>

namespace engine {

class Text;

enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    Pin,
    Password
};

class InputField : public Selectable,
                   public PointerClickHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public UpdateSelectedHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit) { characterLimit = limit; }
    void SetContentType(ContentType type) { contentType = type; }
    // The label that shows the text (and carries the caret).
    void SetTextComponent(Text* label);
    // The caret, in characters from the start.
    size_t CaretPosition() const { return caret_; }
    bool IsFocused() const { return focused_; }
    // The drawn caret, a child of the label; nullptr until the field has a label.
    SceneObject* Caret() const { return caretObject_.TryGet(); }

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

private:
    bool Accepts(uint32_t codepoint, size_t at) const;
    void Insert(std::string_view typed);
    void Erase(bool forward);
    void Show();
    void PlaceCaret();

    std::string text;
    int characterLimit = 0;  // 0 is no limit
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Color caretColor = Color::FromBytes(0x5A, 0x2D, 0x22);
    float caretWidth = 4.0f;
    float caretBlinkRate = 0.85f;  // seconds for one on and off

    size_t caret_ = 0;
    bool focused_ = false;
    Ref<SceneObject> caretObject_;
    double blinkStart_ = 0.0;
};

}  // namespace engine
