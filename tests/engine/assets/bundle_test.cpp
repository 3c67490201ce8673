#include "engine/assets/bundle.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/file.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

struct Sign : Component {
    static constexpr std::string_view kTypeName = "Sign";

    Ref<TextAsset> words;
    std::vector<Vec3> corners;

    void describe(Archive& archive) override { archive(words, corners); }
};

struct Catalogue : Asset {
    static constexpr std::string_view kTypeName = "Catalogue";

    std::vector<Lazy<Template>> streets;

    void describe(Archive& archive) override { archive(streets); }
};

struct BundleTest : testing::Test {
    TempFolder folder;

    std::filesystem::path bake(const std::string& name) {
        registerComponent<Sign>();
        Template street("street");
        for (const char* side : {"left", "right"}) {
            Template& post = street.addChild(side);
            post.pose.position = {1, 2, 3};
            post.layer = 9;
            Sign& sign = post.add<Sign>();
            sign.words = share(TextAsset("慢"));
            sign.corners = {{4, 5, 6}};
            sign.setEnabled(false);
        }
        Catalogue catalogue;
        catalogue.streets = {share(street)};
        BundleWriter writer;
        writer.add("catalogue", share(catalogue));
        writer.write(folder.path() / name);
        return folder.path() / name;
    }
};

TEST_F(BundleTest, TemplatesComeBackWholeAndShareTheirAssets) {
    const auto bundle = Bundle::open(bake("a"));
    EXPECT_EQ(bundle->load<Template>("catalogue"), nullptr);
    EXPECT_EQ(bundle->load<Catalogue>("other"), nullptr);

    Scene scene;
    SceneObject& street = scene.instantiate(*bundle->load<Catalogue>("catalogue")->streets.at(0).load());
    const Sign& sign = scene.find("right").get<Sign>();
    EXPECT_EQ(sign.object().position(), Vec3(1, 2, 3));
    EXPECT_EQ(sign.object().layer(), 9);
    EXPECT_FALSE(sign.enabled());
    EXPECT_EQ(sign.words->text, "慢");
    EXPECT_THAT(sign.corners, testing::ElementsAre(Vec3(4, 5, 6)));
    EXPECT_EQ(sign.words, street.child(0).get<Sign>().words);

    const std::weak_ptr<const TextAsset> words = sign.words;
    scene.clear();
    EXPECT_TRUE(words.expired()) << "an asset that nothing uses leaves memory";
}

TEST_F(BundleTest, BakingIsReproducibleInAnyTimeZone) {
    const std::string first = readFile(bake("a"));
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(readFile(bake("b")), first);
}

TEST_F(BundleTest, DamageIsFoundOnOpeningOrIsHarmless) {
    const std::string good = readFile(bake("good"));
    const auto file = folder.path() / "bad";
    EXPECT_THROW(Bundle::open(file), Error);
    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        writeFile(file, good.substr(0, offset));
        EXPECT_THROW(Bundle::open(file), Error) << "cut at " << offset;

        std::string flipped = good;
        flipped[offset] ^= 0x10;
        writeFile(file, flipped);
        std::shared_ptr<Bundle> bundle;
        try {
            bundle = Bundle::open(file);
        } catch (const Error&) {
            continue;
        }
        EXPECT_EQ(bundle->load<Catalogue>("catalogue")->streets.at(0).load()->children.size(), 2u) << offset;
    }
}

}  // namespace
}  // namespace engine
