// A burst of particles. Each is a function of its number and age, so playing stores and updates nothing.
#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tavorin {

struct Burst {
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// Without one, particles are plain rectangles.
    Sprite sprite;
    Vec2 size{12, 12};
    int count = 12;
    /// Each particle takes one of these; with none, the system's own colour.
    std::vector<Color> palette;
    /// The box in which particles are born, and the seconds over which they are.
    Vec2 area;
    float emission = 0;
    Range lifetime{0.4F, 0.7F};
    Range angle{0, 360};
    Range speed{100, 300};
    Range scale{0.6F, 1};
    Range spin{-360, 360};
    /// The share of its scale that a particle has left when it dies.
    float endScale = 0.3F;
    float gravity = 0;
    /// The rate, per second, at which the starting speed dies away.
    float drag = 0;
};

class ParticleSystem final : public Graphic {
public:
    explicit ParticleSystem(Burst burst) : mBurst(std::move(burst)) {}

    /// Plays whenever the node becomes active.
    bool autoPlay = false;

    void play();
    bool playing() const;
    void draw(Painter& painter) override;

private:
    void onActivate() override;

    Burst mBurst;
    std::optional<double> mStart;
    std::uint32_t mSeed = 0;
};

} // namespace tavorin
