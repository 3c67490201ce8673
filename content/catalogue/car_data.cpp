#include "content/catalogue/car_data.h"

namespace content {
namespace {

struct Model {
    const char* name;
    int price;
    int stars;
    float speed;
    float acceleration;
    float nitroSpeed;
};

// Rivals hold about 195 on levels 1 to 4, 225 up to level 49, 240 up to 99 and 255 after that, and they leave
// the grid three times as quickly as any of these. A win pays about 65.
constexpr Model kModels[] = {
    {"小飞豆 Bean", 0, 1, 216, 34, 290},    {"山猫 Lynx", 400, 2, 240, 36, 310},
    {"雷霆 Thunder", 900, 3, 256, 39, 325}, {"猎鹰 Falcon", 1600, 3, 272, 42, 345},
    {"烈焰 Blaze", 2600, 4, 290, 45, 365},  {"幻影 Phantom", 4000, 5, 308, 48, 380},
    {"流星 Meteor", 6000, 5, 330, 50, 400},
};

}  // namespace

std::vector<game::Car_Date> carData() {
    std::vector<game::Car_Date> records;
    for (const Model& model : kModels) {
        game::Car_Date& record = records.emplace_back();
        record.ID = static_cast<int>(records.size()) - 1;
        record.Name = model.name;
        record.Price = model.price;
        record.starlevel = model.stars;
        record.speed = model.speed;
        record.speedUp = model.acceleration;
        record.speedMax = model.nitroSpeed;
    }
    return records;
}

}  // namespace content
