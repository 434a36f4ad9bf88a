/*
 * Edits a UTF-8 string with a caret that counts characters. Insert and Erase therefore decode the
 * text, change the character list and encode it again, then call Show and raise onValueChanged.
 * Selection drives the rest: OnSelect takes the focus, OnUpdateSelected feeds keys and typed text
 * from Input into the edits, and OnDeselect ends the edit. Show updates the label and the
 * placeholder and finishes with PlaceCaret, which reads the caret stops of the label's layout.
 * caret_ must never exceed the number of characters, since insertion uses it as a position.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

std::vector<uint32_t> Decode(std::string_view text) {
    std::vector<uint32_t> out;
    // NextCodePoint moves i past the character it reads, which is what advances the loop.
    for (size_t i = 0; i < text.size();) out.push_back(NextCodePoint(text, i));
    return out;
}

// Appends one code point as UTF-8, in one to four bytes. For é (0xE9) the second branch writes
// 0xC0 | 3 = 0xC3 and then 0x80 | 0x29 = 0xA9.
void Append(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Encode(const std::vector<uint32_t>& codepoints) {
    std::string out;
    for (uint32_t c : codepoints) Append(out, c);
    return out;
}

// Both tests cover ASCII only, so an Alphanumeric field turns away letters such as é.
bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>();
    type.Field("text", &InputField::text, Optional);
    type.Field("characterLimit", &InputField::characterLimit, Optional);
    type.Field("contentType", &InputField::contentType, Optional);
    type.Field("textComponent", &InputField::textComponent, Optional);
    type.Field("placeholder", &InputField::placeholder, Optional);
    type.Field("onValueChanged", &InputField::onValueChanged, Optional);
    type.Field("onEndEdit", &InputField::onEndEdit, Optional);
    type.Field("caretColor", &InputField::caretColor, Optional);
    type.Field("caretWidth", &InputField::caretWidth, Optional);
    type.Field("caretBlinkRate", &InputField::caretBlinkRate, Optional);
}

void InputField::SetTextComponent(Text* label) {
    textComponent = label;
    Show();
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    Text* label = textComponent.TryGet();
    if (!label) return;
    SceneObject& caret = Object().OwnerScene().CreateObject("Caret", &label->Object());
    caret.Transform().SetIsRect(true);
    // Anchored to the label's centre with the pivot at the caret's bottom middle; PlaceCaret
    // computes its position for exactly this setup.
    caret.Transform().SetAnchorMin({0.5f, 0.5f});
    caret.Transform().SetAnchorMax({0.5f, 0.5f});
    caret.Transform().SetPivot({0.5f, 0.0f});
    auto* image = caret.AddComponent<Image>();
    image->SetColor(caretColor);
    // The caret lies over the label and must not catch taps meant for the field.
    image->SetRaycastTarget(false);
    caret.SetActive(false);
    caretObject_ = &caret;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    caret_ = Decode(text).size();
    Show();
}

void InputField::OnDisable() {
    if (SceneObject* caret = caretObject_.TryGet()) caret->SetActive(false);
    Selectable::OnDisable();
}

void InputField::SetText(std::string value) {
    // An unchanged text raises no event, so a listener that writes the same text back does not
    // start a loop.
    if (value == text) return;
    text = std::move(value);
    // A shorter text pulls the caret back to its end: from 5 to 3 for three characters. Otherwise
    // the caret stays where it was.
    caret_ = std::min(caret_, Decode(text).size());
    Show();
    onValueChanged.Invoke(text);
}

void InputField::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    // Only asks for the selection; focused_ changes in OnSelect and OnDeselect.
    if (EventSystem* events = EventSystem::Of(Object().OwnerScene()))
        events->SetSelected(&Object());
}

void InputField::OnSelect() {
    focused_ = true;
    caret_ = Decode(text).size();
    Show();
    blinkStart_ = Object().OwnerScene().Clock().UnscaledNow();
    // Show has already placed the caret, but with the old blink start, so it is placed again to
    // begin lit.
    PlaceCaret();
}

void InputField::OnDeselect() {
    // Makes onEndEdit fire once per focus, even if a deselect arrives twice.
    if (!focused_) return;
    // Cleared before Show, which uses it to hide the caret and to bring back the placeholder of an
    // empty field.
    focused_ = false;
    Show();
    onEndEdit.Invoke(text);
}

// Tells whether c may be typed at character position at. Control characters below 0x20 are refused
// for every content type. The decimal point is checked against the current text, so Insert has to
// keep text up to date while it loops.
bool InputField::Accepts(uint32_t c, size_t at) const {
    if (c < 0x20) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && at == 0);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && at == 0) ||
                   (c == '.' && text.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            return c != '\t';
        case ContentType::Standard:
        case ContentType::Password:
            return true;
    }
    return true;
}

void InputField::Insert(std::string_view typed) {
    std::vector<uint32_t> chars = Decode(text);
    bool changed = false;
    for (uint32_t c : Decode(typed)) {
        // The limit ends the run, while a refused character is merely skipped and uses up none of
        // it.
        if (characterLimit > 0 && chars.size() >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(c, caret_)) continue;
        chars.insert(chars.begin() + static_cast<ptrdiff_t>(caret_), c);
        text = Encode(chars);  // later characters are checked against the text so far
        ++caret_;
        changed = true;
    }
    if (!changed) return;
    Show();
    onValueChanged.Invoke(text);
}

void InputField::Erase(bool forward) {
    std::vector<uint32_t> chars = Decode(text);
    // Backspace removes the character before the caret, Delete the one after it, and the caret
    // ends at the removed position either way. In abc with the caret at 2, Backspace leaves ac and
    // caret 1, Delete leaves ab and caret 2. At caret 0 the subtraction wraps, but the check below
    // returns before the result is used.
    const size_t at = forward ? caret_ : caret_ - 1;
    if ((forward && caret_ >= chars.size()) || (!forward && caret_ == 0)) return;
    chars.erase(chars.begin() + static_cast<ptrdiff_t>(at));
    caret_ = at;
    text = Encode(chars);
    Show();
    onValueChanged.Invoke(text);
}

void InputField::OnUpdateSelected() {
    EventSystem* events = EventSystem::Of(Object().OwnerScene());
    const Input* input = events ? events->CurrentInput() : nullptr;
    if (!input || !focused_) return;
    const size_t caretBefore = caret_;
    const std::string textBefore = text;
    for (const std::string& key : input->KeysPressed()) {
        // Counted anew for each key, since an earlier key of the same frame may have erased a
        // character.
        const size_t length = Decode(text).size();
        if (key == "Backspace") {
            Erase(false);
        } else if (key == "Delete") {
            Erase(true);
        } else if (key == "Left") {
            if (caret_ > 0) --caret_;
        } else if (key == "Right") {
            if (caret_ < length) ++caret_;
        } else if (key == "Home") {
            caret_ = 0;
        } else if (key == "End") {
            caret_ = length;
        } else if (key == "Return" || key == "Keypad Enter") {
            // Giving up the selection ends the edit, so the remaining keys and the typed text of
            // this frame are not handled.
            events->SetSelected(nullptr);
            return;
        }
    }
    // Typed text comes after the keys, so it lands where they left the caret: Home and x in one
    // frame put the x first.
    if (!input->Text().empty()) Insert(input->Text());
    // The caret shows at once after a move or an edit, then blinks.
    if (caret_ != caretBefore || text != textBefore) {
        blinkStart_ = Object().OwnerScene().Clock().UnscaledNow();
    }
    // Needed even when nothing was typed, because the blinking comes from the clock.
    PlaceCaret();
}

void InputField::PlaceCaret() {
    SceneObject* caret = caretObject_.TryGet();
    Text* label = textComponent.TryGet();
    if (!caret || !label) return;
    // The caret is lit in the first half of each period: at a rate of 0.85 it shows until 0.425 s,
    // then goes dark until 0.85 s. A rate of zero or less keeps it lit and avoids dividing by
    // zero.
    const double shown = Object().OwnerScene().Clock().UnscaledNow() - blinkStart_;
    const bool lit =
        caretBlinkRate <= 0.0f || std::fmod(shown, caretBlinkRate) < caretBlinkRate * 0.5;
    caret->SetActive(focused_ && lit);
    if (!focused_) return;
    const std::vector<CaretStop>& stops = label->Report().caretStops;
    if (stops.empty()) return;
    // If the layout reports fewer stops than the text has characters, the last stop is used.
    const CaretStop& stop = stops[std::min(caret_, stops.size() - 1)];
    const Rect rect = label->Transform().LocalRect();
    caret->Transform().SetSizeDelta({caretWidth, stop.height});
    // The caret is anchored to the label's centre, so the stop is made relative to it: a stop at x
    // 30 in a label spanning 0 to 200 gives -70.
    caret->Transform().SetAnchoredPosition(stop.at - rect.Center());
}

void InputField::Show() {
    if (Text* label = textComponent.TryGet()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            // One star per character, not per byte, keeps caret_ in step with the label's caret
            // stops.
            label->SetText(std::string(Decode(text).size(), '*'));
        } else {
            label->SetText(text);
        }
    }
    if (Graphic* hint = placeholder.TryGet()) hint->SetEnabled(text.empty() && !focused_);
    // Comes last because it reads the layout of the text just given to the label.
    PlaceCaret();
}

}  // namespace engine
