/*
 * Finds the font files once at construction, then opens a font per size and look on first request
 * and keeps it until destruction. The measuring functions that Metrics hands out go through Get as
 * well, so they share its cache and its null result when no font can be had. They point back at
 * the library, which must outlive them.
 */
#include "app/ui/FontLibrary.hpp"

#include "app/system/Process.hpp"
#include "app/ui/Utf8.hpp"
#include "engine/platform/Debug.hpp"

#include <SDL_ttf.h>

#include <filesystem>

namespace {
std::string FindFontFile(bool bold) {
    std::string debian =
        std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans") + (bold ? "-Bold" : "") + ".ttf";
    if (std::filesystem::exists(debian)) return debian;
    // This format prints the bare path without a newline, so the output serves as a file name as
    // it is. fc-match answers with its nearest match, which may be another family.
    auto found =
        RunProgram({"fc-match", "-f", "%{file}", bold ? "DejaVu Sans:bold" : "DejaVu Sans"});
    return found && std::filesystem::exists(*found) ? *found : std::string();
}
} // namespace

FontLibrary::FontLibrary() : regularFile(FindFontFile(false)), boldFile(FindFontFile(true)) {
    started = TTF_Init() == 0;
    if (!started) Debug::LogError(std::string("No text: ") + TTF_GetError());
    if (boldFile.empty()) boldFile = regularFile;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit shuts SDL_ttf down.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (started) TTF_Quit();
}

TTF_Font* FontLibrary::Get(const TextStyle& style) {
    auto key = std::make_tuple(style.pixelSize, style.bold, style.italic);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string& file = style.bold ? boldFile : regularFile;
    TTF_Font* font =
        started && !file.empty() ? TTF_OpenFont(file.c_str(), style.pixelSize) : nullptr;
    // No italic file is looked up; SDL_ttf slants the upright font instead.
    if (font && style.italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    if (!font && !failureLogged) {
        failureLogged = true;
        Debug::LogError("No font for the UI: install fonts-dejavu-core");
    }
    // A null is stored as well, so a font that failed to open is not tried again.
    fonts.emplace(key, font);
    return font;
}

TextMetrics FontLibrary::Metrics() {
    TextMetrics m;
    // As the text renderer pens it, glyph by glyph with the font's kerning: SDL_ttf's own
    // size of a text kerns otherwise, and words would stand apart from what follows them.
    m.width = [this](const std::string& text, const TextStyle& style) {
        TTF_Font* font = Get(style);
        if (!font) return 0.0f;
        int width = 0;
        char32_t previous = 0;
        for (std::size_t i = 0; i < text.size();) {
            const char32_t codepoint = NextCodepoint(text, i);
            // Kerning starts with the second glyph: two glyphs of advance 10 with a kerning of -1
            // measure 10 - 1 + 10 = 19.
            if (previous) width += TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint);
            previous = codepoint;
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
                width += advance;
        }
        return static_cast<float>(width);
    };
    m.lineHeight = [this](const TextStyle& style) {
        TTF_Font* font = Get(style);
        return font ? static_cast<float>(TTF_FontLineSkip(font))
                    : static_cast<float>(style.pixelSize);
    };
    m.ascent = [this](const TextStyle& style) {
        TTF_Font* font = Get(style);
        return font ? static_cast<float>(TTF_FontAscent(font))
                    : static_cast<float>(style.pixelSize);
    };
    return m;
}
