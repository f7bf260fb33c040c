/*
 * Builds the cards that lead into a stage and starts the stage chosen. The constructor lays out
 * what the cards share: frame, title, emblem and best score. The owner then adds notes and either
 * a button or a lock, and a button's handler can call enterStage(), which passes the choice on
 * through Consts.
 */
#include "game/levelflow/map_cards.h"

#include "game/core/consts.h"
#include "game/stage/loading_road.h"
#include "tinderbox/tb.h"

namespace iron {
namespace {

constexpr double kGap = 16;
constexpr double kMiddle = EntryCard::kSize.width / 2;
constexpr Point kButtonCentre{kMiddle, 326};

} // namespace

EntryCard::EntryCard(int column, double top, const std::string& title, const std::string& emblem,
                     int bestScore) {
    // Column 1 is the middle one. With cards 264 wide and gaps of 16, columns 0, 1 and 2 start at
    // 38, 318 and 598 in a window of 900.
    moveTo({(kMapWindow.width - kSize.width) / 2 + (column - 1) * (kSize.width + kGap), top});
    ui::picture(*this, {.texture = "zikuang20000"});
    ui::label(*this, {.text = title,
                      .at = {kMiddle, 32},
                      .box = {220, 40},
                      .size = 30,
                      .color = ui::colour::kCream,
                      .outline = 2.5,
                      .centred = true});
    ui::picture(*this, {.texture = emblem, .at = {kMiddle, 136}, .centred = true});
    ui::label(*this, {.text = "最高分数:",
                      .at = {26, 252},
                      .box = {104, 38},
                      .size = 22,
                      .color = ui::colour::kCream,
                      .align = HAlign::Left});
    ui::label(*this, {.text = std::to_string(bestScore),
                      .at = {128, 251},
                      .box = {112, 40},
                      .size = 40,
                      .align = HAlign::Right,
                      .font = "combofont"});
}

Ptr<TextField> EntryCard::addNote(const std::string& text, double y, Color color) {
    return ui::label(
        *this,
        {.text = text, .at = {kMiddle, y}, .box = {230, 28}, .size = 22, .color = color, .centred = true});
}

// `open` picks only the texture. The handler is attached either way, so for a grey button it must
// itself decide what a press does.
void EntryCard::addButton(const std::string& label, const std::string& buttonName, bool open,
                          std::function<void()> onPress) {
    ui::button(*this,
               {.label = label,
                .at = kButtonCentre,
                .texture = open ? "btnredsmall0000" : "btnredsmall0001",
                .scale = 1.1,
                .centred = true,
                .name = buttonName},
               std::move(onPress));
}

void EntryCard::addLock(const std::string& lockName) {
    ui::picture(*this, {.texture = "jingzhi0000", .at = kButtonCentre, .centred = true, .name = lockName});
}

void enterStage(const std::string& key, int stageNumber, int mode) {
    // Set before the road is taken, so that the choice is in place when loading begins.
    Consts::level = key;
    Consts::ENEMYXML = stageNumber;
    Consts::selectDifficult = mode;
    takeLoadingRoad(road::kStage);
}

} // namespace iron
