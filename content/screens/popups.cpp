#include "content/screens/poster.h"
#include "content/screens/screens.h"
#include "engine/render/font_painter.h"

namespace content {
namespace {

using namespace ui;
using engine::Image;

struct Notice {
    Plate look;
    Icon sign;
    const char* chinese;
    const char* english;
};

void blendCentred(Image& onto, const Image& top, int x, int y) {
    onto.blend(top, x - top.width / 2, y - top.height / 2);
}

/// A white strip with a coloured tile at its left end.
Image paintNotice(const Notice& notice, const engine::Font& font) {
    constexpr int kWidth = 700;
    constexpr int kHeight = 200;
    constexpr int kTextMiddle = (kWidth + kHeight) / 2 - 10;
    Image image(kWidth, kHeight);
    blendCentred(image, plateImage(kWhite.rounded(48), {kWidth - 40, kHeight - 24}), kWidth / 2 + 20,
                 kHeight / 2);
    image.blend(plateImage(notice.look.rounded(56), Vec2(kHeight)), 0, 0);
    blendCentred(image, iconImage(notice.sign, 132), kHeight / 2, kHeight / 2 - 5);

    TextStyle gloss = kOnWhite;
    gloss.top = gloss.bottom = notice.look.lipColor;
    blendCentred(image, paintText(font, notice.chinese, 62, kOnWhite).image, kTextMiddle, 70);
    blendCentred(image, paintText(font, notice.english, 32, gloss).image, kTextMiddle, 134);
    return image;
}

}  // namespace

std::vector<SpriteRef> popups() {
    const Notice notices[] = {
        {kGreen, icon::gift(), "获取成功", "REWARD RECEIVED"},
        {kRed, icon::cross(), "获取失败", "NO REWARD THIS TIME"},
        {kGreen, icon::tick(), "购买成功", "IT'S YOURS!"},
        {kRed, icon::coin(), "金币不足", "NOT ENOUGH COINS"},
        {kGreen, icon::calendar(), "签到成功", "GIFT CLAIMED"},
        {kViolet, icon::clock(), "今日已签到", "COME BACK TOMORROW"},
        {kViolet, icon::trophy(), "签到已完成", "ALL 7 GIFTS CLAIMED"},
    };
    std::vector<SpriteRef> sprites;
    for (const Notice& notice : notices) sprites.push_back(spriteOf(paintNotice(notice, *gameFont())));
    return sprites;
}

Image windowIcon() {
    constexpr int kSize = 256;
    constexpr int kFinestCar = 6;
    Image image = plateImage(kBlue.rounded(60), Vec2(kSize));
    blendCentred(image, iconImage(icon::flag(), 132), 164, 84);
    blendCentred(image, carPortrait(kFinestCar, 0, kSize), kSize / 2, 160);
    return image;
}

}  // namespace content
