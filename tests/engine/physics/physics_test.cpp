/*
 * Runs small scenes of boxes, roads and cars step by step and checks where bodies end up, what
 * they hit and how many wheels touch the ground. The fixture hooks `physics.step` into the scene,
 * so each frame of `run` moves the components first and the physics after them. `profile` turns a
 * list of stretches into a line of points, `road` lays a mesh along it, and `car` drives an object
 * along the same line. That car keeps references to its line and speed, so a test can change the
 * speed on the way but must keep both alive.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr int kGround = 10;

// Notes the tag of what it hits, in order, and runs an exchangeable action in each fixed step. The
// action starts as an empty lambda because calling an empty `std::function` throws.
struct Bumper : Component {
    std::vector<std::string> hits;
    std::function<void()> step = [] {};

    void onFixedStep() override { step(); }
    void onCollision(const Collision& collision) override { hits.push_back(collision.other.tag); }
};

struct PhysicsTest : testing::Test {
    // Declared before the scene, so it is destroyed after it and outlives the colliders and bodies
    // there.
    Physics physics;
    Scene scene;

    PhysicsTest() {
        scene.afterFixedStep = [this] { physics.step(); };
    }

    void run(int steps) {
        while (steps-- > 0) scene.runFrame(0.01);
    }

    SceneObject& box(std::string tag, Vec3 position, int layer = 0) {
        // The tag is used here before it is moved from on the next line, so these two must keep
        // their order.
        SceneObject& object = scene.create(tag);
        object.tag = std::move(tag);
        object.setLayer(layer);
        object.setPosition(position);
        object.add<Collider>();
        return object;
    }

    /// A strip 10 wide through `line`, which lies in the plane x = 0.
    void road(const std::vector<Vec3>& line) {
        std::vector<Vec3> corners;
        std::vector<CollisionMesh::Triangle> triangles;
        for (const Vec3& point : line) {
            const int far = static_cast<int>(corners.size());
            corners.insert(corners.end(), {point - kRight * 5.0f, point + kRight * 5.0f});
            if (far > 0)
                triangles.insert(triangles.end(), {{far - 2, far, far + 1}, {far - 2, far + 1, far - 1}});
        }
        // The object stands at the origin, so the corners are world positions as they are.
        Collider& collider = box("road", Vec3(0), kGround).get<Collider>();
        collider.shape = Collider::Shape::Mesh;
        collider.mesh = share(CollisionMesh(corners, triangles));
    }

    /// Driven as the game drives: straight at the first point of `line` that is more than 15 away.
    SceneObject& car(const std::vector<Vec3>& line, const float& speed) {
        scene.create("rules").add<LayerMatrix>().allow(kGround, 31);
        // Lets the car's box meet other boxes on layer 0. Layer 0 with `kGround` is not allowed
        // here, so it is the wheels that hold the car on the road.
        scene.find("rules").get<LayerMatrix>().allow(0, 0);
        SceneObject& object = box("car", line[1]);
        object.add<RigidBody>();
        for (const Vec3& hub : {Vec3(-1, 0.4f, 1), Vec3(1, 0.4f, 1), Vec3(-1, 0.4f, -1), Vec3(1, 0.4f, -1)}) {
            SceneObject& wheel = scene.create("wheel", &object);
            wheel.setLocalPosition(hub);
            wheel.add<WheelCollider>().groundLayers = layerMask(kGround);
        }
        // `target` lives in the closure and only moves forwards, so a loop that passes near its
        // own start does not send the car back. The points skipped are those within 15, so the
        // direction normalized below is never of length zero.
        object.add<Bumper>().step = [&object, &line, &speed, target = std::size_t{1}]() mutable {
            while (target < line.size() && glm::distance(line[target], object.position()) <= 15) ++target;
            // At the end of the line the car is no longer pushed on.
            if (target == line.size()) return;
            object.setPosition(object.position() +
                               glm::normalize(line[target] - object.position()) * speed * kFixedStep);
        };
        return object;
    }

    static int wheelsDown(SceneObject& car) {
        return static_cast<int>(std::ranges::count_if(car.getAllBelow<WheelCollider>(),
                                                      [](auto wheel) { return wheel->groundHit(); }));
    }
};

/// Stretches of road, each a length and the degrees by which it curves upwards on the way.
std::vector<Vec3> profile(std::initializer_list<std::pair<float, float>> stretches) {
    std::vector<Vec3> line{Vec3(0)};
    float pitch = 0;
    for (const auto& [length, degrees] : stretches) {
        // Points are 3 apart, and the pitch carries over from one stretch to the next. A length
        // that is no multiple of 3 overshoots: 10 with 20 degrees takes four steps of 6 degrees,
        // so 24.
        for (float covered = 0; covered < length; covered += 3) {
            pitch += glm::radians(degrees) * 3 / length;
            line.push_back(line.back() + Vec3(0, std::sin(pitch), std::cos(pitch)) * 3.0f);
        }
    }
    return line;
}

TEST_F(PhysicsTest, BodiesFallAndRestOnlyOnLayersTheyCollideWith) {
    LayerMatrix& matrix = scene.create("rules").add<LayerMatrix>();
    matrix.allow(1, kGround);
    matrix.allow(2, 2);
    // One thick and centred at -0.5, so its top is at 0 and a box one high comes to rest at 0.5.
    box("floor", {0, -0.5f, 0}, kGround).get<Collider>().size = {50, 1, 50};
    SceneObject& solid = box("solid", {0, 2, 0}, 1);
    SceneObject& ghost = box("ghost", {5, 2, 0}, 2);
    // Its layer is in no allowed pair, and such a body is not moved at all, not even by gravity.
    SceneObject& exhibit = box("exhibit", {10, 2, 0}, 3);
    for (SceneObject* object : {&solid, &ghost, &exhibit}) object->add<RigidBody>();
    const Bumper& bumper = solid.add<Bumper>();
    run(200);

    EXPECT_NEAR(solid.position().y, 0.5f, 0.05f);
    EXPECT_THAT(bumper.hits, ElementsAre("floor"));
    // Free fall through the floor: 200 frames of 0.01 are 2 seconds, and half of 9.81 * 2 * 2 is
    // 19.62.
    EXPECT_NEAR(ghost.position().y, 2 - 9.81f * 2, 0.2f);
    EXPECT_EQ(exhibit.position().y, 2);
}

TEST_F(PhysicsTest, RaysHeedTheirMaskTheirLengthAndTheFacingOfAMesh) {
    road(profile({{30, 0}}));
    box("crate", {0, 3, 9}, 4);
    run(1);
    const auto met = [&](Vec3 from, Vec3 direction, float length, LayerMask layers) {
        const auto hit = physics.raycast({from, direction, length}, layers);
        return hit ? hit->collider->object().tag : "";
    };
    EXPECT_EQ(met({0, 6, 9}, -kUp, 10, kAllLayers), "crate");
    EXPECT_EQ(met({0, 6, 9}, -kUp, 10, layerMask(kGround)), "road");
    // From 6 down by 5.9 the ray stops 0.1 above the road.
    EXPECT_EQ(met({0, 6, 9}, -kUp, 5.9f, layerMask(kGround)), "");
    EXPECT_EQ(met({0, 3, 9}, -kUp, 10, kAllLayers), "road") << "it starts inside the crate";
    EXPECT_EQ(met({0, -1, 9}, kUp, 10, layerMask(kGround)), "");
}

TEST_F(PhysicsTest, ALooseBodyWaitsForAHitAndIsThenThrownClear) {
    const std::vector<Vec3> line = profile({{300, 0}});
    const float speed = 130;
    road(line);
    SceneObject& driven = car(line, speed);
    // Its underside hangs 0.1 above the road, so that it has not dropped shows that it waits for
    // the hit.
    SceneObject& barrel = box("barrel", {0.3f, 0.6f, 100});
    barrel.add<RigidBody>().knockAwaySpeed = 25;
    // At 130 the car covers 1.3 a step, so it is near 81 by now and has yet to reach the barrel at
    // 100.
    run(60);
    EXPECT_EQ(barrel.position(), Vec3(0.3f, 0.6f, 100));
    run(100);
    EXPECT_THAT(driven.get<Bumper>().hits, ElementsAre("barrel"));
    EXPECT_GT(barrel.position().x, 8);
    EXPECT_NEAR(driven.position().x, 0, 0.5f);

    // Come to rest in the lane again, it is thrown clear again rather than met on every lap.
    auto& rest = barrel.get<RigidBody>();
    // Without gravity and speed the barrel stays exactly where it is put, until the car comes
    // round to it.
    rest.useGravity = false;
    rest.velocity = Vec3(0);
    barrel.setPosition({0.3f, 0.6f, 260});
    run(5);
    EXPECT_NEAR(barrel.position().z, 260, 0.01f);
    run(60);
    EXPECT_THAT(driven.get<Bumper>().hits, ElementsAre("barrel", "barrel"));
    EXPECT_GT(barrel.position().x, 5) << "off the road";
}

TEST_F(PhysicsTest, WheelsHoldALoopAlsoForACarThatStopsInIt) {
    constexpr float kRadius = 30;
    // 153 along a circle of radius 30 are 5.1 radians, about 292 degrees: well past the top, but
    // short of crossing the road's own start.
    const std::vector<Vec3> line = profile({{30, 0}, {153, glm::degrees(153 / kRadius)}});

    float speed = 133;
    road(line);
    SceneObject& driven = car(line, speed);
    // Until the car hangs upside down at the top, with its wheels checked in each step on the way.
    while (driven.up().y > -0.99f) {
        run(1);
        ASSERT_EQ(wheelsDown(driven), 4) << driven.position().y;
    }
    speed = 0;
    run(30);
    const Vec3 stopped = driven.position();
    run(500);
    EXPECT_LT(glm::distance(driven.position(), stopped), 0.01f);
    EXPECT_NEAR(stopped.y, 2 * kRadius, 0.7f);
    // At the top of the loop the car heads back the way it came.
    EXPECT_LT(driven.forward().z, -0.95f);
    speed = 50;
    run(70);
    // 70 steps at 50 are 35 along the circle, about 67 degrees past the top, which is some 27 back
    // in z.
    EXPECT_LT(driven.position().z, stopped.z - 20);
    EXPECT_EQ(wheelsDown(driven), 4);
}

TEST_F(PhysicsTest, ASharpCrestIsAJumpOnlyAtSpeed) {
    // The angles add up to zero, so the road runs level at the end and its last point gives the
    // height for all of the final stretch. The crest is the stretch that bends down by 35 degrees
    // within 15.
    const std::vector<Vec3> line =
        profile({{30, 0}, {30, 20}, {30, 0}, {15, -35}, {60, 0}, {30, 15}, {300, 0}});
    road(line);
    for (const auto& [speed, jumps] : {std::pair{25.0f, false}, {90.0f, true}}) {
        SceneObject& driven = car(line, speed);
        int airSteps = 0;
        while (driven.position().z < 400) {
            run(1);
            // Adds one for a step in which no wheel touches the ground.
            airSteps += wheelsDown(driven) == 0;
        }
        EXPECT_EQ(airSteps >= 40, jumps) << airSteps;
        EXPECT_EQ(wheelsDown(driven), 4);
        EXPECT_NEAR(driven.position().y, line.back().y, 0.05f);
        // At once, so that the first car is gone before the second is made on the same road, and
        // before the speed it refers to changes.
        driven.destroyNow();
    }
}

TEST_F(PhysicsTest, ACarTiltsIntoAKinkOfTheRoadAtMostSevenDegreesAStep) {
    // The whole 40 degrees fall on a single segment. At 7 a step the car needs six steps to tilt
    // that far.
    const std::vector<Vec3> line = profile({{30, 0}, {3, 40}, {100, 0}});
    road(line);
    float speed = 150;
    SceneObject& driven = car(line, speed);
    float fastest = 0;
    for (Vec3 up = driven.up(); driven.position().z < 60; up = driven.up()) {
        run(1);
        ASSERT_EQ(wheelsDown(driven), 4) << driven.position().z;
        // Rounding can lift the dot product of two unit vectors slightly above 1, where `acos`
        // gives no number.
        fastest = std::max(fastest, glm::degrees(std::acos(std::min(1.0f, glm::dot(up, driven.up())))));
    }
    EXPECT_NEAR(fastest, 7, 0.05f);
    EXPECT_NEAR(driven.up().y, std::cos(glm::radians(40.0f)), 0.01f);
}

TEST_F(PhysicsTest, AShoveThatWouldPutWheelsOverTheEdgeIsRefused) {
    const std::vector<Vec3> line = profile({{100, 0}});
    road(line);
    float speed = 0;
    SceneObject& driven = car(line, speed);
    run(10);
    driven.setPosition(driven.position() + Vec3(3, 0, 0));
    run(10);
    ASSERT_EQ(wheelsDown(driven), 4);
    // Wheels stand 1 to either side of the middle, and the road ends 5 from its line.
    for (const auto& [shove, x] : {std::pair{0.8f, 3.8f}, {2.0f, 3.8f}}) {
        // The speed that covers `shove` in one step. The first takes the outer wheels from 4 to
        // 4.8, still on the road; the second would take them to 6.8, so the car has to stay at
        // 3.8.
        driven.get<RigidBody>().velocity = Vec3(shove / kFixedStep, 0, 0);
        run(1);
        EXPECT_NEAR(driven.position().x, x, 0.01f) << shove;
        EXPECT_EQ(wheelsDown(driven), 4) << shove;
        run(10);
    }
}

}  // namespace
}  // namespace engine
