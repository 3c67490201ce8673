/*
 * Takes a scene through the whole path from template to pixels: stage() builds it, BundleWriter
 * writes it to a file with a font, Resources loads it back, and the world and the UI draw it.
 * Parts of the scene have plain colours of their own, so counting exact pixel values tells whether
 * each was drawn and how large. Two further tests cover images through SVG and PNG, and meshes
 * read from damaged bytes.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/render/studio.h"

namespace engine {
namespace {

constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1};

Template stage() {
    Template root("stage");
    root.add<Environment>().atmosphere.cloudCount = 20;
    const auto addAt = [](Template& parent, Vec3 position) -> Template& {
        Template& child = parent.addChild("thing");
        child.pose.position = position;
        return child;
    };

    auto& lit = addAt(root, {0, 0, 5}).add<MeshRenderer>();
    Mesh mesh = ball([](Vec3) { return kRed; });
    mesh.addCoarserLevels();
    lit.mesh = share(mesh);
    lit.material = share(Material());

    auto& sparks = addAt(root, {0, -2, 5}).add<ParticleSystem>();
    sparks.material = share(flat(kYellow, Blend::Alpha));
    sparks.shape = ParticleSystem::Shape::Sphere;
    sparks.burst = 30;
    sparks.speed = {2, 4};
    sparks.size = {0.1f};

    // This is the third child of the root, and the scene test fetches it as child(2). A child
    // added before it would shift that index.
    auto& label = addAt(root, {0, 1.8f, 5}).add<Text3D>();
    label.text = "第1名";
    label.color = kMagenta;

    Template& canvas = root.addChild("canvas");
    canvas.add<Canvas>();
    Template& bar = addAt(canvas, {0, -800, 0});
    // On a screen 540 pixels wide a canvas unit is half a pixel, so the bar is 400 by 40 pixels
    // and a quarter of it fills 100 by 40. Its left end is at 270 - 200 = 70, and its middle row
    // at 480 + 400 = 880.
    bar.add<UiRect>().size = {800, 80};
    auto& fill = bar.add<UiImage>();
    fill.color = kGreen;
    fill.fill = UiImage::Fill::Rightward;
    fill.fillAmount = 0.25f;

    Template& title = addAt(canvas, {0, 700, 0});
    title.add<UiRect>().size = {800, 300};
    auto& words = title.add<UiText>();
    words.text = "一三";
    words.size = 300;
    words.color = kBlue;
    return root;
}

/// How many separate runs of `color` a walk down column `x` meets.
int strokesDown(const Image& image, int x, Color color) {
    // A run is counted at its first pixel, where the one above differs, so a run that starts in
    // row 0 is missed. Blended edge pixels do not match the colour and belong to no run.
    int strokes = 0;
    for (int y = 1; y < image.height; ++y)
        strokes += image.at(x, y) == toPixel(color) && image.at(x, y - 1) != toPixel(color);
    return strokes;
}

long countOf(const Image& image, Color color) {
    return std::ranges::count(image.pixels, toPixel(color));
}

using BakedScene = Studio;

// Set FOURLANE_KEEP_PICTURE to the name of a PNG file to look at the result.
TEST_F(BakedScene, ShowsALitMeshParticlesAFilledImageAndChineseText) {
    // Declared first, so the folder is destroyed after the resources that read from it.
    const TempFolder folder;
    registerRenderComponents();
    registerUiComponents();
    BundleWriter writer;
    writer.add("stage", share(stage()));
    // The list holds the characters that the stage and the later label "1" use. New text needs its
    // characters added here.
    writer.add(kDefaultFont, share(Font::fromFiles({{FOURLANE_CHINESE_FONT}}, U"一三第1名")));
    writer.write(folder.path() / Resources::kBuiltInFile);

    const Resources resources(folder.path());
    UiSystem ui;
    world.screenSize = {540, 960};
    surface.resize(world.screenSize);
    camera.clear = Camera::Clear::Sky;
    SceneObject& shown = world.instantiate(*resources.load<Template>("stage"));
    world.runFrame(0.2);
    ui.draw(overlay);
    const Image image = shot();
    if (const char* file = std::getenv("FOURLANE_KEEP_PICTURE")) image.savePng(file);

    // One point on the lit side of the ball and one on the dark side, which must still get some
    // light. The ball is pure red, so lighting may not bring in any green.
    const Pixel sunny = image.at(230, 420);
    const Pixel shaded = image.at(320, 540);
    EXPECT_GT(sunny.r, shaded.r + 80);
    EXPECT_GT(shaded.r, 80);
    EXPECT_EQ(sunny.g + shaded.g, 0);
    EXPECT_GT(countOf(image, kYellow), 1000);
    EXPECT_EQ(countOf(image, kGreen), 100 * 40);
    EXPECT_THAT(image.at(71, 880), Shows(kGreen));
    // The two characters are 150 pixels wide and centred on 270, so their middles are at 195 and
    // 345. The first is a single horizontal stroke and the second is three.
    EXPECT_EQ(strokesDown(image, 195, kBlue), 1);
    EXPECT_EQ(strokesDown(image, 345, kBlue), 3);

    const long longLabel = countOf(image, kMagenta);
    shown.child(2).get<Text3D>().text = "1";
    const long shortLabel = countOf(shot(), kMagenta);
    // Without this floor, the ratio below would also hold if the short label drew nothing.
    EXPECT_GT(shortLabel, 300);
    EXPECT_GT(longLabel, 3 * shortLabel);
}

TEST(Images, SurviveAFileAndComeFromSvg) {
    const TempFolder folder;
    const Image image = Image::fromSvg(
        R"(<svg width="4" height="2"><rect width="2" height="1" fill="#f00" opacity="0.5"/></svg>)", 40, 20);
    ASSERT_EQ(image.width, 40);
    EXPECT_THAT(image.at(15, 5), Shows(Color(1, 0, 0, 0.5f)));
    // The rectangle covers a quarter of the picture at half opacity, so the average alpha is 0.5 /
    // 4 = 0.125. The red stays full: clear pixels must not darken it.
    EXPECT_THAT(image.shrunk(1, 1).at(0, 0), Shows(Color(1, 0, 0, 0.125f)));
    image.savePng(folder.path() / "a.png");
    EXPECT_TRUE(Image::loadPng(folder.path() / "a.png").pixels == image.pixels);
    EXPECT_THROW(image.savePng(folder.path() / "missing" / "a.png"), Error);
    EXPECT_THROW(Image::fromSvg("not a picture"), Error);
}

TEST(Meshes, AreReadWholeOrNotAtAllWhateverByteIsDamaged) {
    Bytes good;
    Archive writing(good, nullptr);
    // describe() both writes and reads, depending on how the archive was made.
    Mesh(*card()).describe(writing);
    for (std::size_t place = 0; place < good.size(); ++place) {
        Bytes damaged = good;
        // Flips the low seven bits of one byte. Damage to, say, a coordinate may go unnoticed, but
        // an index past the vertices may not. Any exception other than Error, such as a failed
        // allocation for a damaged length, escapes and fails the test.
        damaged[place] ^= 0x7f;
        Archive reading(std::span<const std::uint8_t>(damaged), nullptr);
        Mesh mesh;
        try {
            mesh.describe(reading);
        } catch (const Error&) {
            continue;
        }
        EXPECT_THAT(mesh.indices(), testing::Each(testing::Lt(mesh.vertices().size()))) << place;
    }
}

}  // namespace
}  // namespace engine
