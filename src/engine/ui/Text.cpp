/*
 * Turns a string with colour marks into placed letters and draws them. The layout is kept for one
 * node width; preferredSize refreshes it when needed, and letterBox and draw call that before they
 * read the lines. Setting a different text drops the layout, and in the Wrap and Hug fits also
 * resizes the node. Widths and positions are fractions of the font size, so shrinking needs no new
 * layout.
 */
#include "engine/ui/Text.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Typeface.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>

namespace tavorin {
namespace {

constexpr float kLineHeight = 1.35F;
constexpr std::string_view kSpanOpen = "<color=";
constexpr std::string_view kSpanClose = "</color>";

/// Calls back with the bytes of each character and the colour of the span that it is in.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    std::optional<Color> color;
    while (!text.empty()) {
        if (text.starts_with(kSpanClose)) {
            // Spans do not nest: after any closing mark the letters have no colour of their own.
            color.reset();
            text.remove_prefix(kSpanClose.size());
        } else if (const auto end = text.starts_with(kSpanOpen) ? text.find('>') : text.npos;
                   end != text.npos) {
            // Reached only when a '>' follows; an opening mark without one is treated as ordinary
            // characters.
            color = Color::fromHtml(text.substr(kSpanOpen.size(), end - kSpanOpen.size()));
            text.remove_prefix(end + 1);
        } else {
            // The leading one bits of a UTF-8 lead byte give its length: 0xC3 is 11000011, so two
            // bytes. ASCII has none and a stray continuation byte has one; the clamp makes both a
            // single byte, so the loop keeps advancing.
            const int announced = std::countl_one(static_cast<unsigned char>(text.front()));
            const std::string_view bytes =
                text.substr(0, static_cast<std::size_t>(std::clamp(announced, 1, 4)));
            visit(bytes, color);
            text.remove_prefix(bytes.size());
        }
    }
}

/// Text that is wider than its room is drawn smaller.
float shrinkFor(float wanted, float room) {
    // A node without width keeps the full size instead of scaling by zero.
    return wanted > room && room > 0 ? room / wanted : 1;
}

/// How far a line leans from the left edge towards the right.
float leaningOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

char32_t decodeUtf8(std::string_view bytes) {
    char32_t character = static_cast<unsigned char>(bytes.front());
    // Strips the length bits from the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and 3 shifted by six
    // with 0x29 added is 0xE9.
    if (bytes.size() > 1)
        character &= 0x7FU >> bytes.size();
    for (const char byte : bytes.substr(1))
        character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    return character;
}

} // namespace

Text::Text(std::string_view text, const TextStyle& style) : mText(text), mStyle(style) {
    color = style.color;
}

void Text::setText(std::string_view text) {
    if (text == mText)
        return;
    mText = text;
    invalidate();
}

std::string Text::plainText() const {
    std::string plain;
    forEachCharacter(mText, [&plain](std::string_view bytes, std::optional<Color>) { plain += bytes; });
    return plain;
}

void Text::invalidate() {
    mLaidOutFor.reset();
    // Wrap changes the height alone, so the layout just made for this width stays valid.
    if (mStyle.fit == TextFit::Wrap)
        node().setHeight(preferredSize().y);
    else if (mStyle.fit == TextFit::Hug)
        node().setSize(preferredSize());
}

Vec2 Text::preferredSize() {
    layOut();
    // There is at least one line after layOut, even for an empty text, so the iterator can be
    // read.
    const float widest = *std::max_element(mLineWidths.begin(), mLineWidths.end());
    return Vec2{widest, static_cast<float>(mLineWidths.size()) * kLineHeight} * mStyle.size;
}

Rect Text::letterBox() {
    const Rect rect = node().rect();
    const Vec2 wanted = preferredSize();
    const float scale = mStyle.size * shrinkFor(wanted.x, rect.size().x);
    // From the top of the first line's letters to the foot of the last line's.
    const float lines = static_cast<float>(mLineWidths.size() - 1) * kLineHeight + 1;
    const Vec2 size{wanted.x / mStyle.size * scale, lines * scale};
    const float left = mix(rect.min.x, rect.max.x - size.x, leaningOf(mStyle.align));
    return {{left, rect.center().y - size.y / 2}, {left + size.x, rect.center().y + size.y / 2}};
}

void Text::layOut() {
    const float width = node().size().x;
    // Stores the new width while comparing. An empty mLaidOutFor equals no width, which is how
    // invalidate forces a layout.
    if (std::exchange(mLaidOutFor, width) == width)
        return;
    mLetters.clear();
    forEachCharacter(mText, [this](std::string_view bytes, std::optional<Color> spanColor) {
        mLetters.push_back({decodeUtf8(bytes), spanColor});
    });

    Typeface& face = typeface(mStyle.weight);
    mLineWidths.assign(1, 0);
    constexpr std::size_t kNone = std::string::npos;
    std::size_t lastBlank = kNone;
    for (std::size_t index = 0; index < mLetters.size(); ++index) {
        Letter& letter = mLetters[index];
        letter.x = mLineWidths.back();
        letter.line = mLineWidths.size() - 1;
        if (letter.character == U' ')
            lastBlank = index;
        if (letter.character != U'\n') {
            // The next letter is passed along for the spacing of the pair; a line break counts as
            // no neighbour.
            const char32_t next = index + 1 < mLetters.size() ? mLetters[index + 1].character : 0;
            mLineWidths.back() += face.advance(letter.character, next == U'\n' ? 0 : next);
            if (letter.character >= U'0' && letter.character <= U'9' && next >= U'A' && next <= U'Z')
                mLineWidths.back() += gapAfterNumber;
            // A word with no blank before it on its line is not broken. It runs over, and draw
            // then shrinks the whole text to fit.
            if (mStyle.fit != TextFit::Wrap || lastBlank == kNone ||
                mLineWidths.back() * mStyle.size <= width)
                continue;
            // The word that ran over is laid out again on the next line.
            index = lastBlank;
            // Cuts the line back to where the blank began. In "ab cd", when d runs over, the index
            // returns to the blank and the loop's step resumes at c.
            mLineWidths.back() = mLetters[index].x;
        }
        mLineWidths.push_back(0);
        // The old blank must be forgotten, or a word wider than a whole line would send the index
        // back to it for ever.
        lastBlank = kNone;
    }
}

void Text::draw(Painter& painter) {
    const Rect rect = node().rect();
    // preferredSize also brings mLineWidths up to date, so this has to come before the lines are
    // counted.
    const float size = painter.snapFontSize(mStyle.size * shrinkFor(preferredSize().x, rect.size().x));
    const float linesAbove = static_cast<float>(mLineWidths.size() - 1) / 2;
    // With y up, a single line has its baseline half a capital's height under the centre; each
    // further line raises the first by half a line height.
    const float baseline =
        rect.center().y + (linesAbove * kLineHeight - typeface(mStyle.weight).capHeight() / 2) * size;
    const float leaning = leaningOf(mStyle.align);

    for (const Letter& letter : mLetters) {
        // Blanks and line breaks have done their work in the layout and need no glyph.
        if (letter.character <= U' ')
            continue;
        // Each line is aligned by its own width, not by the widest one.
        const float left = mix(rect.min.x, rect.max.x - mLineWidths[letter.line] * size, leaning);
        const Vec2 pen{left + letter.x * size,
                       baseline - static_cast<float>(letter.line) * kLineHeight * size};
        painter.glyph(mStyle.weight, size, letter.character, pen, letter.color.value_or(color));
    }
}

} // namespace tavorin
