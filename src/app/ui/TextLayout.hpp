#pragma once
// Lines and word wrapping of a label, with every piece's place inside the label's area.
// SDL-free: the font measurements come in through TextMetrics.
#include "engine/core/Math.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <functional>
#include <string>
#include <vector>

struct TextStyle {
    int pixelSize = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
    std::function<float(const std::string& text, const TextStyle& style)> width;
    std::function<float(const TextStyle& style)> lineHeight;
    std::function<float(const TextStyle& style)> ascent;
};

// A stretch of one look on one line; x and y (the piece's top) count from the area's top left.
struct TextPiece {
    std::string text;
    TextStyle style;
    Color color;
    float x = 0, y = 0, width = 0;
};

struct TextLayoutRequest {
    float areaWidth = 0, areaHeight = 0; // lines wrap at the width (no wrapping when 0)
    float scale = 1;                     // screen pixels per font unit
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

std::vector<TextPiece> LayOutText(const std::vector<TextRun>& runs,
                                  const TextLayoutRequest& request, const TextMetrics& metrics);
