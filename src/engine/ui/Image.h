// A picture or a plain colour over a node's rectangle.
#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tavorin {

/// The colour multiplies the picture, so white art takes any tint.
class Image final : public Graphic {
public:
    enum class Mode {
        /// As large as fits, in the picture's own proportions. Without a picture, nothing.
        Fit,
        /// Over the whole rectangle. Without a picture, plain colour.
        Stretch,
        /// Corners of a fixed size with the middle stretched; a disc makes a rounded rectangle.
        Sliced,
        /// Like Fit, but only the sector that fillAmount leaves.
        Radial,
    };

    explicit Image(Sprite picture = {}, Color tint = kWhite, Mode drawMode = Mode::Fit)
        : sprite(std::move(picture)), mode(drawMode) {
        color = tint;
    }

    Sprite sprite;
    Mode mode;
    float corner = 0;
    /// The share that is drawn, up to 1: clockwise for Radial, from the left for Stretch and Sliced.
    float fillAmount = 1;
    /// When set, the colour changes to this one from top to bottom.
    std::optional<Color> bottomColor;

    void draw(Painter& painter) override;
};

} // namespace tavorin
