/*
 * Lays out a label's string into glyph quads and keeps that string in step with the current
 * language. A term is translated, has its parameters filled in and goes through SetText, which
 * marks the mesh dirty only if the string changed. The next build runs the layout, which fills
 * both the mesh and the report. Fonts come from the scene's services, and the atlas generation
 * noted at each build tells when the glyphs must be laid out again.
 */
#include "engine/ui/Text.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace engine {

TextServices& TextServices::Of(Scene& scene) { return scene.Service<TextServices>(); }

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::text_, Optional);
    type.Field("term", &Text::term_, Optional);
    type.Field("fontSize", &Text::fontSize_, Optional);
    type.Field("alignment", &Text::alignment_, Optional);
    type.Field("wrap", &Text::wrap_, Optional);
    type.Field("overflowVertical", &Text::overflowVertical_, Optional);
    type.Field("bestFit", &Text::bestFit_, Optional);
    type.Field("minSize", &Text::minSize_, Optional);
    type.Field("lineSpacing", &Text::lineSpacing_, Optional);
    type.Field("richText", &Text::richText_, Optional);
    type.Field("outline", &Text::outline_, Optional);
    type.Field("outlineColor", &Text::outlineColor_, Optional);
    type.Field("thicken", &Text::thicken_, Optional);
}

// Only a service that was found is remembered, so a label asked too early looks again on the next
// call.
FontLibrary* Text::Fonts() const {
    // Asked twice a frame by every label drawn; a scene's services stay where they are once made.
    if (!services_) services_ = Object().OwnerScene().FindService<TextServices>();
    return services_ ? services_->fonts : nullptr;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetDirty();
}

void Text::SetTerm(std::string term) {
    term_ = std::move(term);
    ApplyTerm();
}

// Without a term the text given to SetText stays. A translator installed in the scene has the last
// word: the run's own texts are asked only when there is none, not when it fails to know the term.
void Text::ApplyTerm() {
    if (term_.empty()) return;
    std::optional<std::string> translated;
    const auto* services = Object().OwnerScene().FindService<TextServices>();
    if (services && services->translator) {
        translated = services->translator(term_);
    } else if (Runtime::Exists()) {
        translated = Runtime::Current().Texts().Translate(term_);  // the run's own texts
    }
    if (!translated) {
        Log::Error("unknown term '{}' on {}", term_, Object().Path());
        translated = term_;
    }
    // This also applies to an unknown term, which by now stands in for its translation.
    if (!parameters_.empty()) {
        translated = Localization::ApplyParameters(std::move(*translated), parameters_);
    }
    SetText(std::move(*translated));
}

void Text::SetParameter(std::string_view name, std::string value) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [name](const auto& entry) { return entry.first == name; });
    if (it == parameters_.end()) {
        parameters_.emplace_back(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Without a term this does nothing, and the value waits for a later SetTerm.
    ApplyTerm();
}

void Text::SetFontSize(int size) {
    fontSize_ = size;
    SetDirty();
}
void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    SetDirty();
}
void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
    SetDirty();
}
void Text::SetBestFit(bool bestFit, int minSize) {
    bestFit_ = bestFit;
    minSize_ = minSize;
    SetDirty();
}
void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    SetDirty();
}
void Text::SetRichText(bool rich) {
    richText_ = rich;
    SetDirty();
}
void Text::SetOutline(bool outline, engine::Color color) {
    outline_ = outline;
    outlineColor_ = color;
    SetDirty();
}

TextStyle Text::Style() const {
    TextStyle style;
    style.fontSize = fontSize_;
    style.color = Color();
    style.alignment = alignment_;
    style.wrap = wrap_;
    style.overflowVertical = overflowVertical_;
    style.bestFit = bestFit_;
    style.minSize = minSize_;
    style.lineSpacing = lineSpacing_;
    style.richText = richText_;
    style.outline = outline_;
    style.outlineColor = outlineColor_;
    // Only the off case is written; otherwise the style keeps its own default thickness.
    if (!thicken_) style.thicken = 0.0f;
    return style;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    // A disabled label hears no language changes, so it looks its term up again here to catch up.
    ApplyTerm();
    // Zero means not listening, which stops a second registration. The callback holds this label's
    // pointer, so it must be removed before the label goes.
    if (languageListener_ == 0 && Runtime::Exists()) {
        languageListener_ = Runtime::Current().Texts().AddListener([this] { ApplyTerm(); });
    }
}

void Text::OnDisable() {
    StopHearingLanguage();
    Graphic::OnDisable();
}

void Text::OnDestroy() {
    StopHearingLanguage();
    Graphic::OnDestroy();
}

void Text::StopHearingLanguage() {
    if (languageListener_ != 0 && Runtime::Exists()) {
        Runtime::Current().Texts().RemoveListener(languageListener_);
    }
    // Cleared even when the run has already gone, so that enabling the label under another run
    // registers it again. It also makes a second call, from OnDestroy after OnDisable, harmless.
    languageListener_ = 0;
}

const TextReport& Text::Report() {
    // Brings the layout up to date first, since the report is written only by BuildMesh.
    GetMesh();
    return report_;
}

// Answers from the last layout without starting one, so a change made since then shows only after
// GetMesh or Report has run.
glm::vec2 Text::PreferredSize() const { return report_.preferredSize; }

const Texture* Text::MainTexture() const {
    FontLibrary* fonts = Fonts();
    return fonts ? fonts->Atlas().Page().get() : nullptr;
}

// A different generation means the texture coordinates in the mesh belong to an earlier state of
// the atlas.
bool Text::MeshStale() const {
    FontLibrary* fonts = Fonts();
    return fonts && fonts->Atlas().Generation() != atlasGeneration_;
}

void Text::BuildMesh(Mesh& mesh) {
    FontLibrary* fonts = Fonts();
    if (!fonts) {
        // Drops the old report, so it does not describe glyphs that the empty mesh no longer
        // holds.
        report_ = TextReport{};
        return;
    }
    LayoutText(*fonts, text_, Style(), Transform().LocalRect(), mesh, report_);
    atlasGeneration_ = fonts->Atlas().Generation();
}

}  // namespace engine
