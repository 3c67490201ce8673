/*
 * Launches the whole game and follows its loading, first with the shipped content and then with
 * one bundle file damaged at a time. The plain tests share the common game fixture, which also
 * fails them on unexpected logged errors. The damage cases build their own harness instead,
 * because the content folder has to be copied and spoilt before the game starts.
 */
#include "engine/core/file.h"
#include "game/data/managers.h"
#include "game/launch/game.h"
#include "game/launch/load_ab_controller.h"
#include "game/launch/spare_components.h"
#include "game/race/aimove.h"
#include "game/ui/loading_panel.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::Contains;

using LaunchTest = GameTest;

TEST_F(LaunchTest, TheWorldIsBuiltAtFourSecondsAndTheBarGoesAtFive) {
    game.setLevel(31);
    game.giveCar(3);
    game.launch();
    // The stops at 3.95, 4.05, 4.95 and 5.05 simulated seconds fall just before and just after the
    // two events.
    game.run(3.95);
    EXPECT_EQ(game.scene().find("Map").childCount(), 0);
    game.run(0.1);
    EXPECT_EQ(Game::map().name, "Map01");
    EXPECT_EQ(player().object().name, CarMgr::Instance().Car_ModelList[3].load()->name);
    EXPECT_EQ(game.scene().running<Aimove>().size(), 5u);
    game.run(0.9);
    EXPECT_NE(game.scene().tryFind("Gameloading"), nullptr);
    game.run(0.1);
    EXPECT_EQ(game.scene().tryFind("Gameloading"), nullptr);
    EXPECT_EQ(game.scene().find("Map").childCount(), 1);
    EXPECT_FALSE(PlayerMove::PlayGame);
    EXPECT_EQ(PlayerMove::Carpaiming, 6) << "cars that are level share the worse position";
}

TEST_F(LaunchTest, ASingletonIsMadeOnDemandAndASecondOneRemovesItself) {
    const engine::Handle<MapMgr> first = MapMgr::Instance();
    EXPECT_EQ(first->object().name, "MapMgr");
    EXPECT_EQ(first->object().hideFlags, 52);
    // Handles are used because the second object removes itself within a frame: its handle then
    // tests false, where a reference would dangle.
    const engine::Handle<MapMgr> second = game.scene().create("twin").add<MapMgr>();
    const engine::Handle<CheckFrame> check = first->object().add<CheckFrame>();
    game.frame();
    EXPECT_TRUE(first && check && !second);
    game.frame();
    EXPECT_TRUE(first && !check);

    first->object().destroyNow();
    EXPECT_TRUE(MapMgr::Instance().alive());
}

enum class Damage { Missing, CutShort, Corrupted };

struct BundleFile {
    const char* name;
    const char* complaint;
    bool endsLoading;  ///< Or the later bundles are still loaded.
};

/// In load order.
constexpr BundleFile kBundles[] = {
    {"gameui.vemraui", "无法加载UI", false},     {"mapprefab.map", "无法加载地图", true},
    {"carprefab.car", "无法加载汽车", false},    {"car_material.car_m", "无法加载材质", false},
    {"yinxiao.audioclip", "无法加载音乐", true}, {"gameimage.image", "无法图片", true},
    {"gamecardate.date", "无法赛车数据", true},
};

class DamagedBundle : public testing::TestWithParam<std::tuple<BundleFile, Damage>> {};

TEST_P(DamagedBundle, IsLoggedAndTheBarHolds) {
    const auto& [bundle, damage] = GetParam();
    const engine::TempFolder content;
    fs::copy(engine::Resources::shippedFolder(), content.path(), fs::copy_options::recursive);
    const fs::path file = content.path() / "StreamingAssets/Android" / bundle.name;
    std::string bytes = engine::readFile(file);
    if (damage == Damage::CutShort) bytes.resize(bytes.size() * 2 / 3);
    // Overwrites 40 bytes a third of the way in and keeps the length, so only the contents are
    // wrong.
    if (damage == Damage::Corrupted) bytes.replace(bytes.size() / 3, 40, 40, '!');
    engine::writeFile(file, bytes);
    // Has to follow the write, which would create the file again.
    if (damage == Damage::Missing) fs::remove(file);

    engine::LogRecorder log;
    playtest::Harness game({.runtime = {.contentFolder = content.path()}});
    game.launch();
    game.run(20);
    EXPECT_THAT(log.plain, Contains(std::string(bundle.complaint) + bundle.name));
    // Twenty seconds is far past the five at which an undamaged launch drops the bar, so it is
    // stuck at 0.8 and not merely late.
    EXPECT_FLOAT_EQ(game.scene().find("Gameloading").get<engine::UiImage>().fillAmount, 0.8f);
    EXPECT_EQ(game.scene().find("Map").childCount(), 0);
    // The request exists only where loading went on past the damaged bundle.
    EXPECT_EQ(LoadABController::Instance().Game_date_bundleLoadRequest != nullptr, !bundle.endsLoading);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedBundle,
                         testing::Combine(testing::ValuesIn(kBundles),
                                          testing::Values(Damage::Missing, Damage::CutShort,
                                                          Damage::Corrupted)));

}  // namespace
}  // namespace game
