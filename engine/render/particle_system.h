// Sends out sprites that fly, fade and die. It starts afresh whenever it is enabled, runs on game time, has a
// random source of its own, and does its work only when a frame is drawn. The object's scale is ignored.
#pragma once

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite_list.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";
    static constexpr int kMaxParticles = 2000;

    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = low;

        void describe(Archive& archive);
    };

    /// Emitters point along the object's forward axis.
    enum class Shape : std::uint8_t {
        Cone,    ///< From a disc of `radius`, up to `angle` away from forward.
        Sphere,  ///< From inside a ball of `radius`, outwards.
        Ring,    ///< From a circle of `radius`, leaning outwards by `angle`: 0 is forward, 90 is flat.
    };

    float playbackSpeed = 1;  ///< Scales the system's time.

    /// Its texture, colour, blend, fog and order count; particles are unlit and two-sided.
    Ref<Material> material;

    // When.
    float delay = 0;     ///< Seconds from being enabled to the start.
    int burst = 0;       ///< Particles at the start.
    float rate = 0;      ///< Particles per second from the start on.
    float duration = 0;  ///< Seconds for which `rate` holds; 0 for ever.
    float repeat = 0;    ///< Seconds between bursts; 0 for only one.

    // Where.
    Shape shape = Shape::Cone;
    float radius = 0;
    float oval = 1;           ///< The height of a disc or a circle over its width.
    float angle = 20;         ///< Degrees.
    bool worldSpace = false;  ///< Particles stay behind when the object moves, instead of moving with it.

    // How they move.
    Range lifetime{1};  ///< Seconds.
    Range speed{1};     ///< Units per second.
    Vec3 gravity{0};    ///< Units per second squared, along the axes of the space that they live in.
    float drag = 0;     ///< Per second: speed falls by e^(-drag * t).

    // How they look.
    Range size{1};           ///< Width.
    float aspect = 1;        ///< Height over width.
    Range rotation{0};       ///< Degrees at birth.
    Range spin{0};           ///< Degrees per second.
    float flutter = 0;       ///< Turns per second about its own width, as of confetti.
    float stretch = 0;       ///< Points the texture's top along the flight, longer by so many seconds of it.
    bool faceCamera = true;  ///< Otherwise it lies across the emitter's forward axis, as a shock wave does.
    std::vector<Color> palette;        ///< Each particle takes one of these; none for white.
    std::vector<Color> colorOverLife;  ///< A ramp that multiplies the colour.
    std::vector<float> sizeOverLife;   ///< A ramp that multiplies the size.

    /// Brings the particles up to game time `time`, at which the object is drawn at `pose`.
    void advance(double time, const Pose& pose);

    /// Adds the particles as a camera at `eye` sees them.
    void addSprites(const Pose& eye, SpriteList& sprites) const;

    std::size_t particleCount() const { return particles_.size(); }

    void describe(Archive& archive) override;

protected:
    void onEnable() override;

private:
    /// A particle as it was born; where it is at any age follows from that.
    struct Particle {
        double born = 0;  ///< On the system's own clock.
        float lifetime = 0;
        Vec3 position{0};
        Vec3 velocity{0};
        Quat facing = kNoRotation;
        float size = 0;
        float rotation = 0;  ///< Radians.
        float spin = 0;      ///< Radians per second.
        Color color{1};
    };

    /// The object's way since the last frame, on the system's own clock.
    struct Stride {
        double from = 0;
        double to = 0;
        Vec3 velocity{0};
    };

    void emit(const Stride& stride);
    void spawn(double born, const Stride& stride);
    float draw(Range range) { return random_.range(range.low, range.high); }

    std::vector<Particle> particles_;
    Random random_;
    Pose pose_;
    double gameTime_ = 0;  ///< When `advance` last ran, or the system was enabled.
    double clock_ = 0;     ///< Seconds played.
    bool placed_ = false;  ///< Whether `pose_` has been set since the system was enabled.
};

}  // namespace engine
