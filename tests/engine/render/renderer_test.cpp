/*
 * Draws small scenes off screen and compares single pixels, whole pictures and draw counts with
 * values worked out beforehand. The fixture gives each test a fresh scene, camera, overlay and
 * renderer; a test places objects, calls `shot` and reads colours from the image it returns.
 * `middle` draws a new picture too, so statistics read after either describe that latest draw.
 * Image rows count down from the top, while overlay corners count up from the bottom. An object
 * given to `destroy` is still drawn until the next `world.runFrame`.
 */
#include "engine/assets/bundle.h"
#include "engine/core/temp_folder.h"
#include "tests/engine/render/studio.h"

namespace engine {
namespace {

using testing::Not;
using Drawing = Studio;

TEST_F(Drawing, PutsATextureUprightWhereTheWorldHasIt) {
    Material material = flat(Color(1));
    material.texture = share(Texture(Image::painted(16, 16, [](Vec2 uv) {
        return uv.y > 0.5f ? kBlue : uv.x < 0.5f ? kRed : kGreen;
    })));
    show(material, {2.05f, 3, 5});
    const Image image = shot();
    EXPECT_THAT(image.at(65, 15), Shows(kRed));
    EXPECT_THAT(image.at(75, 15), Shows(kGreen));
    EXPECT_THAT(image.at(70, 25), Shows(kBlue));
    EXPECT_THAT(image.at(55, 25), Shows(kBlack));
}

TEST_F(Drawing, SmoothsTheStairsOfAShallowEdge) {
    // Turned a little, the card's lower side crosses the rows in a few long steps. Smoothed, the pixels along
    // it fade from blue to black; left alone, each would be wholly one or the other.
    show(flat(kBlue)).object().setRotation(euler({0, 0, 4}));
    const Image image = shot();
    int fading = 0;
    for (int x = 42; x < 58; ++x) {
        int column = 0;
        for (int y = 55; y < 66; ++y) {
            const Pixel pixel = image.at(x, y);
            // Counts pixels that are neither full blue nor black. The limits on red and green keep
            // another colour from passing as a fade.
            column += pixel.b > 25 && pixel.b < 230 && pixel.r < 10 && pixel.g < 10;
        }
        fading += column > 0;
        EXPECT_LE(column, 3) << "blurred across the edge at column " << x;
    }
    // At 4 degrees the side shifts by one row in about 14 columns, so these 16 columns hold
    // roughly one step, and half of them must show a fade.
    EXPECT_GE(fading, 8);
}

TEST_F(Drawing, ShowsOnlyTheFrontUnlessTwoSidedAlsoInAMirror) {
    Material material = flat(kRed);
    MeshRenderer& shown = show(material);
    // A negative scale reverses the winding of the triangles, yet the same side must stay the
    // front. Only the half turn below may bring the back into view.
    shown.object().setLocalScale({-1, 1, 1});
    EXPECT_THAT(middle(), Shows(kRed));
    shown.object().rotate(euler({0, 180, 0}));
    EXPECT_THAT(middle(), Shows(kBlack));
    material.twoSided = true;
    shown.material = share(material);
    EXPECT_THAT(middle(), Shows(kRed));
}

TEST_F(Drawing, BlendsFromBackToFrontWithTheTintClamped) {
    // The cards are created nearest first, so creation order would blend them wrongly. Blue hides
    // the white card at 6; half-strength green adds up to (0, 0.5, 1); red at alpha 0.5 halves
    // that and adds 0.5 of red, giving (0.5, 0.25, 0.5). Unclamped, the tint's 1.5 would raise
    // that alpha to 0.75.
    show(flat(Color(1, 0, 0, 0.5f), Blend::Alpha), {0, 0, 3}).tint = {255, 0, 0, 1.5f};
    show(flat(Color(0, 1, 0, 0.5f), Blend::Additive), {0, 0, 4});
    show(flat(kBlue), {0, 0, 5});
    show(flat(Color(1), Blend::Alpha), {0, 0, 6});
    EXPECT_THAT(middle(), Shows(Color(0.5f, 0.25f, 0.5f, 1)));
}

/// Of radius 1, lit along its corners' directions, in a colour for each corner.
Ref<Mesh> gem() {
    // Corners 0 and 1 end up right and left, 2 and 3 up and down, 4 and 5 forward and back. The
    // face loops below rely on this order.
    std::vector<Vertex> corners;
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        for (const float side : {1.0f, -1.0f})
            corners.emplace_back(axis * side, axis * side, Vec2(0), Color(axis, 1));
    }
    std::vector<std::uint32_t> faces;
    for (const std::uint32_t x : {0u, 1u}) {
        for (const std::uint32_t y : {2u, 3u}) {
            for (const std::uint32_t z : {4u, 5u}) {
                // Swapping one corner for its opposite mirrors the face, so the winding has to
                // flip with each swap: (0, 2, 4) stays, (1, 2, 4) becomes (1, 4, 2), and (1, 3, 4)
                // stays again.
                const bool outward = ((x == 0) == (y == 2)) == (z == 4);
                faces.insert(faces.end(), {x, outward ? y : z, outward ? z : y});
            }
        }
    }
    return share(Mesh(std::move(corners), std::move(faces)));
}

TEST_F(Drawing, DrawsSmallMeshesOfOneMaterialTogetherAsTheyLookApart) {
    // Turned, stretched, mirrored and tinted, in front of and behind see-through cards that overlap.
    surface.resize({200, 200});
    const Ref<Mesh> shape = gem();
    const Ref<Material> lit = share(Material());
    const Ref<Material> glass = share(flat(Color(1, 1, 1, 0.4f), Blend::Alpha));
    std::vector<MeshRenderer*> shown;
    for (int index = 0; index < 12; ++index) {
        // Integer division makes rows of four, at depths 4, 5 and 6. Only index 5 gets a negative
        // scale, which is why one gem needs a draw of its own.
        MeshRenderer& each =
            show(*lit, {index % 4 * 1.2f - 1.8f, index / 4 * 1.2f - 1.2f, 4.0f + index % 3}, shape);
        each.object().setRotation(euler({17.0f * index, 29.0f * index, 0}));
        each.object().setLocalScale({index == 5 ? -0.6f : 0.6f, 0.4f + 0.05f * index, 0.6f});
        each.tint = {1, 0.5f + index / 24.0f, 1 - index / 16.0f, 1};
        shown.push_back(&each);
    }
    for (int index = 0; index < 3; ++index) {
        // At depths 4.5, 6 and 7.5 the cards overlap each other and mix with the gems, so a wrong
        // order would change the colours.
        MeshRenderer& card = show(*glass, {index * 0.6f - 0.6f, 0, 4.5f + index * 1.5f});
        card.tint = {index == 0, index == 1, index == 2, 1};
        shown.push_back(&card);
    }
    // `show` shares a separate material for each object. Only pointing them at the same `lit` or
    // `glass` lets them be drawn together.
    for (MeshRenderer* each : shown) each->material = each->mesh == shape ? lit : glass;
    const Image together = shot();
    EXPECT_EQ(renderer.statistics().drawCalls, 3u) << "the gems, the mirrored one, the cards";

    // A copy of a material is a material of its own, and is drawn on its own.
    for (MeshRenderer* each : shown) each->material = share(Material(*each->material));
    const Image apart = shot();
    EXPECT_EQ(renderer.statistics().drawCalls, shown.size());
    // A corner moved here instead of by the driver can fall on the other side of a pixel's centre.
    EXPECT_LE(pixelsApart(together, apart, kRoundingSteps), 10u);
    // Two black pictures would match as well, so at least a twentieth of the 40000 pixels must be
    // lit.
    EXPECT_GT(
        std::ranges::count_if(apart.pixels, [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 60; }),
        2000);
}

TEST_F(Drawing, TakesABreakBeforeEachOfManyLargeDraws) {
    // See-through, so that none hides the next; each has triangles enough for a break of its own.
    const Ref<Mesh> grid = share(card(33));
    constexpr int kDraws = 12;
    for (int draw = 0; draw < kDraws; ++draw)
        show(flat(Color(0, 1, 0, 0.2f), Blend::Alpha), {0, 0, 100.0f + draw}, grid)
            .object()
            .setLocalScale(Vec3(60));
    const Pixel middle = shot().at(50, 50);
    EXPECT_EQ(renderer.statistics().drawCalls, std::size_t{kDraws});
    EXPECT_EQ(renderer.statistics().triangles, kDraws * grid->triangleCount());
    // Twelve layers at 0.2 let 0.8 to the 12th, about 0.07, of the black through, so green comes
    // to about 237. With three layers it would be only about 124.
    EXPECT_TRUE(middle.g > 150 && middle.r < 10) << testing::PrintToString(middle);
}

TEST_F(Drawing, LeavesOutWhatIsOffHiddenOrOutOfSight) {
    show(flat(kRed)).setEnabled(false);
    show(flat(kRed)).object().setLayer(3);
    show(flat(kRed)).drawDistance = 4;
    // One is behind the camera; one spans 6 to 8 sideways where the view ends at 5; one is so far
    // off that it would cover a fortieth of a pixel.
    for (Vec3 outside : {Vec3(0, 0, -5), Vec3(7, 0, 5), Vec3(0, 0, 4000)}) show(flat(kRed), outside);
    // The centre is far outside the view, but stretched the card reaches from -1 to 61 and covers
    // the middle. Judging by the centre alone would lose it.
    show(flat(kGreen), {30, 0, 5}).object().setLocalScale({31, 1, 1});
    camera.layers = layerMask(0);
    EXPECT_THAT(middle(), Shows(kGreen));
    EXPECT_EQ(renderer.statistics().drawCalls, 1u);
}

TEST_F(Drawing, LeavesOutSliversBetweenPixelCentresWithoutChangingThePicture) {
    // A card four pixels wide, off the grid of pixels, cut into squares of a tenth of a pixel.
    const Mesh cut = card(40);
    MeshRenderer& shown = show(flat(kGreen), {0.23f, 0.11f, 5}, share(cut));
    shown.object().setLocalScale(Vec3(0.2f));
    const Image fine = shot();
    // Read now, because the next shot replaces the statistics.
    const std::size_t drawn = renderer.statistics().triangles;
    shown.mesh = card();
    const Image plain = shot();

    EXPECT_LT(drawn, cut.triangleCount() / 10);
    EXPECT_THAT(plain.at(52, 49), Shows(kGreen));
    EXPECT_EQ(pixelsApart(fine, plain, kRoundingSteps), 0u);
}

TEST_F(Drawing, LeavesOutOnlyWhatAFloorReallyHides) {
    // The floor lies 2 below the camera and ends 20 ahead, so its far edge appears at row 50 + 50
    // * 2 / 20 = 55.
    MeshRenderer& floor = show(flat(kRed), {0, -2, 0});
    floor.object().setRotation(euler({90, 0, 0}));
    floor.object().setLocalScale(Vec3(20));
    // The line of sight to this card meets the floor 4 ahead, so it is hidden. Without the floor
    // it shows at column 65, row 75.
    show(flat(kBlue), {9, -15, 30});
    // Its top rises above the floor, leaving rows 57.5 to 62.5 in view.
    show(flat(kGreen), {0, -2.2f, 8});
    // It would cover rows 52.5 to 55.8, and what lies above row 55 stays visible.
    show(flat(kGreen), {-9, -2.5f, 30});
    const Image image = shot();
    EXPECT_EQ(renderer.statistics().drawCalls, 3u);
    EXPECT_THAT(image.at(50, 60), Shows(kGreen));
    // Of the far one, only a sliver peeks over the floor, which edge smoothing softens but does not lose.
    const Pixel sliver = image.at(35, 53);
    EXPECT_TRUE(sliver.g > 80 && sliver.r < 30 && sliver.b < 30) << testing::PrintToString(sliver);

    // Neither a see-through floor nor one whose undrawn back faces the camera may hide what is
    // behind it.
    floor.material = share(flat(Color(0), Blend::Alpha));
    EXPECT_THAT(shot().at(65, 75), Shows(kBlue));
    floor.material = share(flat(kRed));
    floor.object().setRotation(euler({-90, 0, 0}));
    EXPECT_THAT(shot().at(65, 75), Shows(kBlue));
}

TEST_F(Drawing, TheCameraOfTheHighestOrderShows) {
    show(flat(kRed), {0, 0, 2});
    show(flat(kGreen)).object().setLayer(5);
    camera.layers = layerMask(0);
    camera.order = -1;
    auto& second = place<Camera>({});
    second.fieldOfView = 90;
    second.layers = layerMask(5);
    EXPECT_THAT(middle(), Shows(kGreen));
    // The red card would cover columns 25 to 75, the green one only 40 to 60. So column 30 tells
    // whether the first camera's picture remains around the second's.
    EXPECT_THAT(shot().at(30, 50), Not(Shows(kRed)));
    second.order = -2;
    EXPECT_THAT(middle(), Shows(kRed));
}

TEST_F(Drawing, FogMeltsIntoTheSkyAndTheBackdropStaysBehindAndFollows) {
    camera.clear = Camera::Clear::Sky;
    place<Environment>({}).atmosphere.fogEnd = 1000;
    const Image sky = shot();
    EXPECT_GT(sky.at(90, 50).r, sky.at(90, 2).r + 60);

    // The card is centred at row 50 - 50 * 900 / 2000 = 27.5 and stands more than twice as far as
    // the fog's end, so nothing of its red may be left against the sky there.
    MeshRenderer& far = show(flat(kRed), {0, 900, 2000});
    far.object().setLocalScale(Vec3(100));
    EXPECT_THAT(shot().at(50, 27), Shows(toColor(sky.at(50, 27))));

    MeshRenderer& hills = show(flat(kGreen), {0, 0, 100});
    hills.object().setLocalScale(Vec3(20));
    hills.backdrop = true;
    camera.object().setPosition({500, 0, 0});
    EXPECT_THAT(middle(), Shows(kGreen));
    // At 140 this card is farther than the hills at 100, yet it must cover them: a backdrop is
    // behind ordinary objects whatever its distance.
    show(flat(kBlue), {500, 0, 140}).object().setLocalScale(Vec3(10));
    EXPECT_THAT(middle(), Shows(kBlue));
}

TEST_F(Drawing, ADecalWinsOverItsSurfaceAtAnyDistance) {
    for (float distance : {2.0f, 2900.0f}) {
        Material ground = flat(kRed);
        Material decal = flat(kGreen);
        decal.fog = false;
        decal.depthBias = 1;
        // Both cards lie in the same plane and the decal is created first, so only its depth bias
        // can put it on top. Scaling by distance keeps them 20 and 30 pixels wide in both passes.
        for (const auto& [material, size] : {std::pair(decal, 0.2f), std::pair(ground, 0.3f)}) {
            SceneObject& object = show(material, {0, 0, distance}).object();
            object.setLocalScale(Vec3(distance * size));
            // It only goes at `runFrame` below, so `middle` still sees it but the next pass does
            // not.
            object.destroy();
        }
        EXPECT_THAT(middle(), Shows(kGreen)) << distance;
        world.runFrame(0);
    }
}

TEST_F(Drawing, GlossMirrorsTheSkyAndRimLightsTheOutline) {
    camera.atmosphere = {.zenith = kBlue,
                         .sky = kBlue,
                         .horizon = kBlue,
                         .sunSize = 0,
                         .light = kBlack,
                         .ambientBelow = kBlack};
    Material material = flat(kBlack);
    material.shading = Shading::Glossy;
    material.reflectivity = 1;
    material.rim = kRed;
    // From 1.5 away, a ball of radius 1 has its outline 41.8 degrees off the middle, which is 44.7
    // pixels. Row 93 is thus just inside the edge, where the rim shows.
    show(material, {0, 0, 1.5f}, share(ball()));
    const Image image = shot();
    // Just above the middle the surface mirrors what is higher up, just below it what is lower
    // down.
    EXPECT_THAT(image.at(50, 42), Shows(kBlue));
    EXPECT_THAT(image.at(50, 58), Shows(kBlack));
    EXPECT_GT(image.at(50, 93).r, 80);
}

TEST_F(Drawing, DecorationTurnsTheLookOfChildrenButNotTheObject) {
    auto& decoration = place<Decoration>({0, 0, 5});
    // In 0.1 seconds this makes a quarter turn, carrying the child from 3 to the right to 3 above,
    // which is row 20.
    decoration.spin = {0, 0, 900};
    show(flat(kRed), {3, 0, 0}).object().setParent(&decoration.object(), Keep::LocalPose);
    world.runFrame(0.1);
    EXPECT_THAT(shot().at(50, 20), Shows(kRed));
    EXPECT_EQ(decoration.object().rotation(), kNoRotation);
}

TEST_F(Drawing, ADecorationGrowsWithItsDistance) {
    MeshRenderer& sign = show(flat(kRed), {0, 0, 5});
    EXPECT_THAT(shot().at(75, 50), Shows(kBlack));
    // The plain card ends at column 60. To pass, growth has to widen it to between about 2.5 and
    // 3.5 times its size.
    sign.object().add<Decoration>().growth = 0.4f;
    EXPECT_THAT(shot().at(75, 50), Shows(kRed));
    EXPECT_THAT(shot().at(85, 50), Shows(kBlack));
}

TEST_F(Drawing, AMeshGrowsToItsWidthAsItComesWithinDrawDistance) {
    MeshRenderer& shown = show(flat(kRed));
    shown.growDistance = 2;
    shown.drawDistance = 6;
    // At distance 5 the card is (6 - 5) / 2 = half grown, so it spans columns 45 to 55. Row 42
    // shows that its height is already full. With a draw distance of 7 the share reaches 1.
    EXPECT_THAT(shot().at(53, 42), Shows(kRed));
    EXPECT_THAT(shot().at(58, 42), Shows(kBlack));
    shown.drawDistance = 7;
    EXPECT_THAT(shot().at(58, 42), Shows(kRed));
}

TEST_F(Drawing, SheenMirrorsTheSkyAboveAFloorOnlyAtAGlancingAngle) {
    camera.atmosphere = {
        .zenith = kBlue, .sky = kBlue, .horizon = kBlue, .nadir = kGreen, .sunGlow = Color(0)};
    Material material = flat(kRed);
    material.sheen = 1;
    SceneObject& floor = show(material, {0, -0.5f, 2}).object();
    floor.setRotation(rotationAbout(kRight, 90));
    // Row 60 meets the floor about 2.4 ahead, at some 12 degrees to its surface. The mirrored
    // colour has to be the blue from above, with none of the green nadir.
    const Pixel glancing = shot().at(50, 60);
    EXPECT_GT(glancing.b, 80);
    EXPECT_LT(glancing.g, 5);
    floor.setPosition({0, 0, 5});
    floor.setRotation(kNoRotation);
    EXPECT_THAT(middle(), Shows(kRed));
}

TEST_F(Drawing, AStandInTakesOverByDistanceAndFieldOfView) {
    MeshRenderer& shown = show(flat(Color(1)), {0, 0, 5});
    shown.coarser = {{8.5f, share(ball([](Vec3) { return kGreen; }))}};
    EXPECT_THAT(middle(), Shows(Color(1)));
    shown.object().setPosition({0, 0, 7});
    EXPECT_THAT(middle(), Shows(kGreen));
    camera.fieldOfView = 60;
    EXPECT_THAT(middle(), Shows(Color(1)));
    camera.detail = 0.5f;
    EXPECT_THAT(middle(), Shows(kGreen));
}

TEST_F(Drawing, CoarserLevelsSaveTrianglesWithoutChangingThePicture) {
    Mesh mesh = ball([](Vec3 out) { return out.y > 0.3f ? kRed : kGreen; });
    MeshRenderer& shown = show(Material(), {0, 0, 4}, share(mesh));
    const Image full = shot();
    mesh.addCoarserLevels();
    // The component still holds the mesh shared earlier, so the one with levels is shared anew.
    shown.mesh = share(mesh);
    const Image coarse = shot();
    EXPECT_LT(renderer.statistics().triangles, mesh.triangleCount() / 4);
    float difference = 0;
    for (std::size_t i = 0; i < full.pixels.size(); ++i)
        difference += glm::distance(toColor(full.pixels[i]), toColor(coarse.pixels[i]));
    EXPECT_LT(difference, 50) << "half a pixel along the 100 of outline and seam";
    // Two black pictures would not differ either.
    EXPECT_THAT(coarse.at(50, 50), Not(Shows(kBlack)));
}

TEST_F(Drawing, APictureKeepsItsColoursWhereItIsSeeThrough) {
    camera.clearColor = Color(0);
    show(flat(Color(1, 0.5f, 0, 0.5f), Blend::Alpha));
    // The half-covered pixel keeps its full orange instead of being darkened to (0.5, 0.25, 0) by
    // the empty background.
    EXPECT_THAT(middle(), Shows(Color(1, 0.5f, 0, 0.5f)));
    EXPECT_EQ(shot().at(5, 5).a, 0);
}

TEST_F(Drawing, HandsTheDriverWhatTheCameraSeesNowAndThenWhileTheOverlayHidesIt) {
    Material pictured = flat(Color(1));
    pictured.texture = share(Texture(Image(2, 2, kGreen)));
    show(pictured);
    overlay.coversScreen = true;
    renderer.draw(world, overlay);
    EXPECT_EQ(renderer.statistics().residentAssets, 0u) << "the first frame is not kept waiting";
    int frames = 1;
    // Stops at the first frame with anything resident, so the check below also demands that mesh
    // and picture arrive in the same frame. The cap of 100 ends the loop if nothing ever comes.
    for (; frames < 100 && renderer.statistics().residentAssets == 0; ++frames) renderer.draw(world, overlay);
    EXPECT_EQ(renderer.statistics().residentAssets, 2u) << "the card and its picture";
    EXPECT_LE(frames, 60);
    EXPECT_EQ(renderer.statistics().drawCalls, 0u);

    overlay.coversScreen = false;
    EXPECT_THAT(middle(), Shows(kGreen));
    EXPECT_EQ(renderer.statistics().residentAssets, 2u);
}

TEST_F(Drawing, FreesItsCopiesOfAssetsThatAreGone) {
    for (Color color : {kRed, kGreen, kBlue}) {
        Material material = flat(Color(1));
        material.texture = share(Texture(Image(4, 4, color)));
        show(material).object().destroy();
        EXPECT_THAT(middle(), Shows(color));
        EXPECT_EQ(renderer.statistics().residentAssets, 2u);
        // The scene drops its object here, but the local `material` holds the picture until the
        // pass ends. The copies are therefore freed by the following draw, which is why one more
        // shot comes after the loop.
        world.runFrame(0);
    }
    shot();
    EXPECT_EQ(renderer.statistics().residentAssets, 0u);
}

TEST_F(Drawing, GoesOnUnchangedAfterWarmingUpResizingAndAnotherSurface) {
    show(flat(kRed));
    overlay.addQuad(nullptr, {{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}}});
    const Image before = shot();
    EXPECT_THAT(before.at(5, 95), Shows(Color(1)));
    for (bool more = true; more;) more = renderer.warmUp();
    {
        // The inner scope ends the second renderer and its surface before the first one draws
        // again.
        Offscreen other({30, 20});
        Renderer second(other);
        second.drawEmptyFrame();
        EXPECT_GT(second.screenshot().at(29, 19).r, second.screenshot().at(29, 0).r + 100);
    }
    surface.resize({300, 100});
    // The card keeps its 20 pixels, now centred on column 150, because the field of view follows
    // the height and not the width.
    EXPECT_THAT(shot().at(159, 50), Shows(kRed));
    EXPECT_THAT(shot().at(161, 50), Shows(kBlack));
    surface.resize({100, 100});
    EXPECT_TRUE(shot().pixels == before.pixels);
}

TEST_F(Drawing, LetsABundledPictureGoOnceDrawnAndDecodesItAgainForAnotherSurface) {
    // Half see-through, so that its opacity is known only from the pixels it had.
    const Image picture =
        Image::painted(8, 8, [](Vec2 uv) { return uv.x < 0.5f ? kRed : Color(0, 0, 1, 0.5f); });
    const TempFolder folder;
    BundleWriter writer;
    writer.add("picture", share(Texture(picture)));
    writer.write(folder.path() / "pictures.bundle");
    // No handle to the bundle is kept, so decoding again later has to work from what the texture
    // itself holds. The folder outlives the texture.
    const Ref<Texture> bundled = Bundle::open(folder.path() / "pictures.bundle")->load<Texture>("picture");
    const Ref<Texture> made = share(Texture(picture));

    Material material = flat(Color(1));
    material.texture = bundled;
    show(material, {-1.5f, 0, 5});
    material.texture = made;
    show(material, {1.5f, 0, 5});
    const Image before = shot();
    EXPECT_THAT(before.at(29, 50), Shows(kRed));
    EXPECT_THAT(before.at(59, 50), Shows(kRed));
    EXPECT_TRUE(bundled->image.pixels.empty());
    EXPECT_TRUE(made->image.pixels == picture.pixels) << "a picture made here cannot be decoded again";
    EXPECT_TRUE(bundled->pixels().pixels == picture.pixels);
    EXPECT_FALSE(bundled->opaque());

    Offscreen other({100, 100});
    Renderer second(other);
    second.draw(world, overlay);
    // The first renderer's draw let the bundled pixels go, so this one gets the same picture only
    // by decoding it anew.
    EXPECT_TRUE(second.screenshot().pixels == before.pixels);
    EXPECT_TRUE(shot().pixels == before.pixels);
}

TEST_F(Drawing, KeepsAPictureOnlyAsFineAsTheOverlayShowsItAndFinerOnceItIsShownLarger) {
    // Columns a texel wide: drawn at under a third of its size, a copy filtered down to that size shows an
    // even blend, where the full picture sampled without mipmaps would show mostly one column or the other.
    const Image picture = Image::painted(64, 64, [](Vec2 uv) { return int(uv.x * 64) % 2 ? kRed : kBlue; });
    const TempFolder folder;
    BundleWriter writer;
    writer.add("stripes", share(Texture(picture, Texture::Wrap::Clamp, false)));
    writer.write(folder.path() / "pictures.bundle");
    const Ref<Texture> stripes = Bundle::open(folder.path() / "pictures.bundle")->load<Texture>("stripes");
    // Overlay corners run upwards and picture rows downwards, so the lower corners take the
    // texture's bottom edge, v = 1.
    const auto drawAt = [&](float side) {
        overlay.clear();
        overlay.addQuad(
            stripes, {{{{0, 0}, {0, 1}}, {{side, 0}, {1, 1}}, {{side, side}, {1, 0}}, {{0, side}, {0, 0}}}});
        return shot();
    };

    const Image small = drawAt(20);
    // 64 columns over 20 pixels is 3.2 to a pixel, hence the even mix. The outermost pixels are
    // skipped.
    for (int x = 1; x < 19; ++x) EXPECT_THAT(small.at(x, 90), Shows(Color(0.5f, 0, 0.5f, 1))) << x;
    EXPECT_TRUE(stripes->image.pixels.empty());

    const Image large = drawAt(64);
    // At one texel to a pixel each column must be sharp again, which a copy kept at the smaller
    // size could not give.
    for (int x = 1; x < 63; ++x) EXPECT_THAT(large.at(x, 70), Shows(x % 2 ? kRed : kBlue)) << x;
}

}  // namespace
}  // namespace engine
