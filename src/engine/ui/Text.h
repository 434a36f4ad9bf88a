// A label on a canvas. Its text is either given or, with a term, looked up through the
// translator that the localisation installs; it is laid out again only when it changes. The
// playtest asks each label whether it overflows and which glyphs it lacks.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FontLibrary;
class Scene;

// Turns a term into text in the current language; std::nullopt for an unknown term.
using Translator = std::function<std::optional<std::string>(std::string_view term)>;

// What every label of a scene draws and translates with. The run installs its fonts and its
// texts at start-up; this lives in the scene, so it goes with the run.
struct TextServices {
    FontLibrary* fonts = nullptr;
    Translator translator;

    static TextServices& Of(Scene& scene);
};

class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::string& Term() const { return term_; }
    // Sets the term and shows its translation (the term itself, logged, when unknown).
    void SetTerm(std::string term);
    // Looks the term up again (after a change of language).
    void ApplyTerm();
    // A named value put into the term's translation in place of {name}; setting a name again
    // replaces its value. The label shows the change at once.
    void SetParameter(std::string_view name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Parameters() const {
        return parameters_;
    }

    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    bool BestFit() const { return bestFit_; }
    int MinSize() const { return minSize_; }
    void SetBestFit(bool bestFit, int minSize = 22);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return richText_; }
    void SetRichText(bool rich);
    bool HasOutline() const { return outline_; }
    const engine::Color& OutlineColor() const { return outlineColor_; }
    void SetOutline(bool outline, engine::Color color = Color::FromBytes(0x5A, 0x2D, 0x22));
    // Everything that shapes the layout, gathered.
    TextStyle Style() const;

    // After the last layout: overflow, missing glyphs, size used and preferred size.
    const TextReport& Report();
    bool Overflows() { return Report().overflows; }
    const std::vector<uint32_t>& MissingGlyphs() { return Report().missingGlyphs; }
    glm::vec2 PreferredSize() const override;

    const Texture* MainTexture() const override;
    void OnEnable() override;
    // An enabled label hears every change of language and shows its term again at once.
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void BuildMesh(Mesh& mesh) override;
    bool MeshStale() const override;

private:
    FontLibrary* Fonts() const;

    void StopHearingLanguage();

    std::string text_;
    std::string term_;
    int languageListener_ = 0;
    std::vector<std::pair<std::string, std::string>> parameters_;
    int fontSize_ = 34;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool overflowVertical_ = true;
    bool bestFit_ = false;
    int minSize_ = 22;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    bool outline_ = false;
    engine::Color outlineColor_ = Color::FromBytes(0x5A, 0x2D, 0x22);
    bool thicken_ = true;
    TextReport report_;
    uint32_t atlasGeneration_ = 0;
    mutable const TextServices* services_ = nullptr;  // the scene's, once it has them
};

}  // namespace engine
