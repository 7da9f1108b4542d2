// Text in a node's rectangle, with spans such as "<color=#38FF7B>+</color>" in colours of their own.
#pragma once

#include "engine/draw/Graphic.h"
#include "engine/math/Geometry.h"

#include <string>

namespace tavorin {

enum class Align { Left, Center, Right };

enum class TextFit {
    /// Text that is wider than the node is drawn smaller.
    Shrink,
    /// Lines break at blanks, and the node takes the height they need.
    Wrap,
    /// The node takes the text's size.
    Hug,
};

struct TextStyle {
    float size = 32;
    Color color;
    Weight weight = Weight::Bold;
    Align align = Align::Center;
    TextFit fit = TextFit::Shrink;

    constexpr TextStyle sized(float newSize) const { return {newSize, color, weight, align, fit}; }
    constexpr TextStyle colored(Color newColor) const { return {size, newColor, weight, align, fit}; }
    constexpr TextStyle aligned(Align newAlign) const { return {size, color, weight, newAlign, fit}; }
};

/// The capitals are centred vertically in the rectangle.
class Text final : public Graphic {
public:
    Text(std::string_view text, const TextStyle& style);

    const std::string& text() const { return mText; }
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }
    /// What a reader sees: the text without its colour marks.
    std::string plainText() const;

    /// The room that the text takes before any shrinking.
    Vec2 preferredSize();
    /// Where the letters fall in the node's space: that room, shrunk to the width and placed by the
    /// alignment.
    Rect letterBox();

    void draw(Painter& painter) override;

    /// Room between a digit and a capital that follows it directly, as a fraction of the font size.
    float gapAfterNumber = 0;

private:
    struct Letter {
        char32_t character = 0;
        std::optional<Color> color;
        /// A fraction of the font size, from the start of the line.
        float x = 0;
        std::size_t line = 0;
    };

    void onWake() override { invalidate(); }
    void invalidate();
    void layOut();

    std::string mText;
    TextStyle mStyle;
    std::vector<Letter> mLetters;
    std::vector<float> mLineWidths;
    /// The node's width when the letters were laid out.
    std::optional<float> mLaidOutFor;
};

} // namespace tavorin
