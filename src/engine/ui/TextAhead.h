// Has the glyphs that a screen's labels will ask for rendered before they are asked: the
// characters of the current language's texts, at the sizes and outlines the templates give their
// labels, most used first. A window opened for the first time then only copies them into the
// glyph page instead of rendering dozens of glyphs and their outline rings in one frame.
#pragma once

namespace engine {

class Assets;
class FontLibrary;
class Localization;

// Starts rendering on the font library's own thread, and again after each change of language;
// the texts are read here, the templates on that thread. Everything given must outlive the fonts'
// work (they all belong to one run).
void RenderTextAhead(FontLibrary& fonts, Localization& texts, const Assets& assets);

}  // namespace engine
