// A text field: tapping it selects it, and while selected it takes typed text and editing keys
// from Input. The content type filters what may be typed; the limit counts characters, not bytes.
// Return ends the edit; so does tapping elsewhere.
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
    // The caret, in characters from the start.
    size_t CaretPosition() const { return caret_; }
    bool IsFocused() const { return focused_; }

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnEnable() override;

    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

private:
    bool Accepts(uint32_t codepoint, size_t at) const;
    void Insert(std::string_view typed);
    void Erase(bool forward);
    void Show();

    std::string text;
    int characterLimit = 0;  // 0 is no limit
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    size_t caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine
