/*
 * Shows short coloured texts near a body and lets them drift up until they vanish. show adds a
 * field to the caller's container and keeps it in texts_; update then moves and fades the kept
 * fields, and clear drops them all at once. A field leaves the container and texts_ in the same
 * call.
 */
#include "game/hero/floating_texts.h"

#include "game/core/text_lift.h"
#include "platform/random.h"

#include <vector>

namespace iron {
namespace {

struct Kind {
    std::string_view name;
    std::string_view prefix;
    Color color;
};

constexpr Kind kDamage{"no", "", 0xFF0000};
constexpr Kind kKinds[]{
    {"miss", "miss", 0x177B0B}, {"hp", "HP+", 0x39B406},     {"mp", "MP+", 0x00B1FF},
    {"exp", "EXP+", 0x99FF00},  {"gold", "元宝+", 0xFFFF00}, {"prestige", "声望+", 0x00B1FF},
};

constexpr double kRisePerFrame = 2;
constexpr double kScatterHeight = 80;
constexpr double kTextWidth = 120; ///< About what a number or a gain fills, of its 200 wide field.
constexpr double kLineHeight = 32;

const Kind& kindNamed(std::string_view name) {
    for (const Kind& kind : kKinds)
        if (kind.name == name)
            return kind;
    // Unlisted kinds, "no" among them, are drawn as plain red damage numbers.
    return kDamage;
}

} // namespace

void FloatingTexts::show(Container& world, const Rect& body, const std::string& text, std::string_view kind) {
    const Kind& look = kindNamed(kind);
    const std::string line = std::string(look.prefix) + (kind == "miss" ? "" : text);
    const auto field =
        world.add<TextField>(200, 40, line, TextStyle{.size = 30, .color = look.color, .font = "numfont"});
    field->touchable = false;
    field->x = body.x - Random::next() * body.width / 3;
    field->y = body.y - Random::next() * kScatterHeight;
    // Must come before push_back, or the field would be listed among its own obstacles.
    liftClear(*field);
    // Starting at 1 would never fade, because update takes off a tenth of what is already missing.
    // From 0.99 the gap grows by 1.1 a call, 0.01, 0.011, 0.0121, so the field goes on the 49th
    // update, 98 units higher.
    field->alpha = 0.99;
    texts_.push_back(field);
}

void FloatingTexts::liftClear(TextField& field) const {
    std::vector<TextSpot> others;
    others.reserve(texts_.size());
    for (const Ptr<TextField>& other : texts_)
        others.push_back({other->x, other->y});
    field.y = clearTop({field.x, field.y}, others, kTextWidth, kLineHeight);
}

void FloatingTexts::update() {
    std::erase_if(texts_, [](const Ptr<TextField>& field) {
        // What has faded already speeds the fading up.
        field->alpha -= (1 - field->alpha) / 10;
        field->y -= kRisePerFrame;
        const bool gone = field->alpha < 0.0001;
        if (gone)
            field->removeFromParent(true);
        return gone;
    });
}

void FloatingTexts::clear() {
    for (const auto& field : texts_)
        field->removeFromParent(true);
    texts_.clear();
}

} // namespace iron
