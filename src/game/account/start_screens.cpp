/*
 * Builds the title, the choice among saved characters and the choice of a new hero. The
 * constructors lay out the pictures and buttons, and the screens report what the player does
 * through signals; the menu panel connects to these and decides what comes next. SlotScreen reads
 * the records straight from GameSaveAndLoad's saveOb, so the save must be in place before it is
 * built. Both choosing screens keep the choice in one method, settexture or choose, which stores
 * it and redraws; their constructors call it last, once the parts it touches exist.
 */
#include "game/account/start_screens.h"

#include "game/account/character_record.h"
#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/consts.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr double kMiddle = Consts::GWidth / 2;
constexpr Size kSlotFrame{290, 124};
constexpr double kFloorY = 468;
constexpr double kFigureScale = 0.8;
// Comes to 0.96, so the chosen figure is a fifth larger than the others.
constexpr double kChosenScale = 1.2 * kFigureScale;

Ptr<Image> addFigure(Container& parent, int role, Point soles) {
    auto figure = parent.add<Image>(fmt::format("figure_{}", heroRole(role).word));
    figure->pivotX = figure->width() / 2;
    // The pivot lies at the soles, so moveTo puts the feet on the given point and a later setScale
    // lets the figure grow upwards from the floor instead of sinking through it.
    figure->pivotY = 420;
    figure->moveTo(soles);
    return figure;
}

Ptr<Image> addRing(Container& parent, double x) {
    auto ring = parent.add<Image>("guanquan0000");
    ring->pivotX = ring->width() / 2;
    ring->pivotY = 300;
    ring->moveTo({x, kFloorY});
    // The ring shares its spot with a figure and must not take the taps meant for it.
    ring->touchable = false;
    return ring;
}

/// Heroes in the evening light on a rock in the screen's lower left corner, or with a `facing` of -1 its
/// right.
void addRock(Container& screen, int facing, std::initializer_list<std::pair<int, Point>> heroes) {
    constexpr Color kEveningLight = 0xFFDCC8;
    const auto rock = screen.add<Container>();
    rock->touchable = false;
    rock->scaleX = facing;
    // The rock's origin is the bottom corner of the visible area, which may differ from the
    // stage's. Mirroring makes x run inwards from either side: with a facing of -1, a hero at
    // {176, -116} stands 176 left of the right edge and 116 above the bottom.
    rock->moveTo({kMiddle - facing * Consts::viewWidth() / 2, (Consts::GHeight + Consts::viewHeight()) / 2});
    const auto stone = ui::picture(*rock, {.texture = "shitou0000", .scale = 1.3});
    stone->y = -stone->height();
    for (const auto& [role, soles] : heroes) {
        const auto figure = addFigure(*rock, role, soles);
        figure->color = kEveningLight;
        figure->setScale(0.64);
    }
}

/// Sinks the title scene into dusk, so that figures and frames stand out against it.
void addVeil(Container& screen) {
    // Sized by the view and centred on the stage, it also covers what the view shows beyond the
    // stage. It has to be added before the figures and frames, or it would darken them too.
    const Size view{Consts::viewWidth(), Consts::viewHeight()};
    ui::picture(
        screen,
        {.texture = "menuveil0000", .at = {kMiddle, Consts::GHeight / 2}, .size = view, .centred = true});
}

void addStartButton(Container& screen, double y, const char* name, std::function<void()> onPress) {
    ui::button(
        screen,
        {.label = "开始游戏", .at = {kMiddle, y}, .size = 22, .scale = 1.4, .centred = true, .name = name},
        std::move(onPress));
}

void addCornerButton(Container& screen, const char* label, std::function<void()> onPress) {
    ui::button(screen,
               {.label = label, .at = {862, 590}, .texture = "btnfanhui0000", .size = 22, .centred = true},
               std::move(onPress));
}

bool isRightColumn(int slot) {
    return slot >= 2;
}

/// A frame's outer top corner; those of the right column are mirrored about it.
void placeOnSlot(Node& node, int slot) {
    // Slots 0 and 1 fill the left column, 2 and 3 the right, at heights 176 and 336. Slot 3, for
    // example, is on the right at 176 + 1 * 160 = 336. A slot 4 would land on slot 2, so more
    // slots need another layout.
    node.moveTo({isRightColumn(slot) ? Consts::GWidth - 18 : 18, 176 + slot % 2 * 160});
    node.scaleX = isRightColumn(slot) ? -1 : 1;
}

const wire::Value& recordIn(int slot) {
    return GameSaveAndLoad::getInstance().saveOb.get(kSaveSlots[slot]);
}

/// Nothing for a record that is too damaged to say.
std::optional<int> roleIn(int slot) {
    const wire::Value& role = recordIn(slot).at(record::kRole);
    // The range check comes before the number is used to look up a hero: -1 or kRoleCount gives
    // nothing, just as a missing number does.
    return role.isNumber() && role.asInt() >= 0 && role.asInt() < kRoleCount ? std::optional(role.asInt())
                                                                             : std::nullopt;
}

std::string slotText(int slot) {
    // A record without a usable role still gets a caption, so its slot does not pass for an empty
    // one.
    const auto role = roleIn(slot);
    return role ? fmt::format("{} Lv{}", heroRole(*role).name, recordIn(slot).at(record::kLevel).asInt())
                : "存档损坏";
}

} // namespace

TitleScreen::TitleScreen() {
    addRock(*this, 1, {{kRoleGuan, {70, -146}}, {kRoleLiu, {182, -116}}});
    addRock(*this, -1, {{kRoleZhang, {176, -116}}});
    ui::picture(*this, {.texture = "logo0000", .at = {kMiddle, 124}, .centred = true});
    ui::picture(*this, {.texture = "tipkuang0000", .at = {kMiddle, 256}, .size = {380, 42}, .centred = true});
    ui::picture(*this, {.texture = "tipkuang0000", .at = {kMiddle, 252}, .size = {340, 42}, .centred = true});
    ui::label(*this, {.text = "欢迎来到铁誓关",
                      .at = {kMiddle, 256},
                      .size = 25,
                      .color = ui::colour::kCream,
                      .outline = 3,
                      .centred = true});
    // The box starts 190 left of the view's right edge and is 176 wide, so the right-aligned text
    // ends 14 short of that edge.
    ui::label(*this, {.text = fmt::format("版本：v{}", Consts::version),
                      .at = {kMiddle + Consts::viewWidth() / 2 - 190,
                             (Consts::GHeight - Consts::viewHeight()) / 2 + 8},
                      .box = {176, 28},
                      .size = 18,
                      .color = ui::colour::kCream,
                      .align = HAlign::Right,
                      .outline = 2});

    const auto box = ui::button(
        *this, {.at = {kMiddle, 478}, .texture = "zidikuang0000", .centred = true, .name = "zonebox"},
        [this] { zoneBoxTouched.emit(); });
    servertxt_ = ui::label(
        box->face(),
        {.at = {36, 0}, .box = {220, 64}, .size = 26, .color = ui::colour::kCream, .name = "servertxt"});
    ui::label(box->face(),
              {.text = "点击选区", .at = {266, 0}, .box = {100, 64}, .size = 20, .color = ui::colour::kGold});
    addStartButton(*this, 566, "startgame", [this] { started.emit(); });
}

SlotScreen::SlotScreen(int firstsave) {
    addVeil(*this);
    ui::plaque(*this, "选择角色", {kMiddle, 42});
    addRing(*this, kMiddle)->setTexture("guanquan0001");
    showcase_ = add<Container>();
    mask_ = add<Image>("enabletoukuang0000");
    mask_->touchable = false;
    // Splits the mask's extra size evenly around the frame: one 20 wider gets a pivot of 10 and
    // sticks out 10 on each side. As the pivot sits on the frame's corner, placeOnSlot serves for
    // both, mirrored or not.
    mask_->pivotX = (mask_->width() - kSlotFrame.width) / 2;
    mask_->pivotY = (mask_->height() - kSlotFrame.height) / 2;
    for (int slot = 0; slot < std::ssize(kSaveSlots); ++slot) {
        addSlot(slot);
    }
    // Added a second time to bring it to the top, over the frames that addSlot has put in since.
    addChild(mask_);
    addStartButton(*this, 580, "continuegame", [this] { continued.emit(selected_); });
    addCornerButton(*this, "删除角色", [this] { deletionAsked.emit(selected_); });
    // The continue and delete buttons act on selected_ without a check of their own, so firstsave
    // has to be a used slot.
    settexture(firstsave);
}

void SlotScreen::addSlot(int slot) {
    constexpr Point kHeadCentre{62, 62};
    const bool used = GameSaveAndLoad::getInstance().hasSave(kSaveSlots[slot]);
    const auto frame = add<Container>();
    frame->name = std::to_string(slot);
    placeOnSlot(*frame, slot);
    frame->add<Image>("toukuang0000");
    // Three cases: a readable role shows its portrait, an empty slot the plus sign, and a used but
    // damaged one a bare frame.
    if (const auto role = roleIn(slot)) {
        ui::picture(*frame, {.texture = fmt::format("portrait_{}", heroRole(*role).word),
                             .at = kHeadCentre,
                             .scale = 0.8,
                             .centred = true});
    } else if (!used) {
        ui::picture(*frame, {.texture = "addyellow0000", .at = kHeadCentre, .centred = true});
    }
    frame->tapped.connect(*this,
                          [this, slot, used] { used ? settexture(slot) : emptySlotChosen.emit(slot); });

    // The label hangs on the screen and not on the frame, whose mirroring in the right column
    // would reverse the writing. The offsets are mirrored by hand instead: on the left the box
    // starts 128 after the corner, on the right it ends at -270 + 142 = -128.
    const bool right = isRightColumn(slot);
    ui::label(*this, {.text = used ? slotText(slot) : "创建角色",
                      .at = {right ? frame->x - 270 : frame->x + 128, frame->y + 40},
                      .box = {142, 44},
                      .size = 27,
                      .color = used ? ui::colour::kCream : ui::colour::kGrey,
                      .align = right ? HAlign::Right : HAlign::Left,
                      .outline = 2,
                      .name = fmt::format("data{}", slot)});
}

void SlotScreen::settexture(int slot) {
    selected_ = slot;
    placeOnSlot(*mask_, slot);
    showcase_->removeChildren(true);
    // For a damaged record the stage stays empty, yet the slot is selected and can be deleted.
    if (const auto role = roleIn(slot)) {
        addFigure(*showcase_, *role, {kMiddle, kFloorY})->setScale(kChosenScale);
    }
}

NewHeroScreen::NewHeroScreen(bool withBackButton) {
    addVeil(*this);
    ui::picture(*this, {.texture = "zidikuang0000", .at = {kMiddle, 50}, .centred = true});
    ui::picture(*this, {.texture = "xuanzezi0000", .at = {kMiddle, 50}, .centred = true});
    addStand(kRoleGuan, 180);
    addStand(kRoleLiu, kMiddle);
    addStand(kRoleZhang, 780);
    addStartButton(*this, 590, "newgame", [this] { started.emit(curchoose_); });
    if (withBackButton) {
        addCornerButton(*this, "返回", [this] { left.emit(); });
    }
    // Comes after the stands, as choose goes through all of stands_ and uses each ring and figure.
    choose(kRoleLiu);
}

void NewHeroScreen::addStand(int role, double x) {
    // Kept under its role number, by which choose finds the stand again.
    Stand& stand = stands_[role];
    stand.ring = addRing(*this, x);
    stand.figure = addFigure(*this, role, {x, kFloorY});
    stand.figure->name = heroRole(role).word;
    stand.figure->tapped.connect(*this, [this, role] { choose(role); });
    ui::picture(
        *this,
        {.texture = fmt::format("{}zi0000", heroRole(role).word), .at = {x, kFloorY + 52}, .centred = true})
        ->tapped.connect(*this, [this, role] { choose(role); });
}

void NewHeroScreen::choose(int role) {
    constexpr Color kInTheShade = 0xB4A8A8;
    curchoose_ = role;
    for (const Stand& stand : stands_) {
        // Compares addresses, since a stand does not carry its role. The others are set back in
        // the same pass, so the earlier choice need not be remembered.
        const bool chosen = &stand == &stands_[role];
        stand.ring->setTexture(chosen ? "guanquan0001" : "guanquan0000");
        stand.ring->setScale(chosen ? 1.1 : 1);
        stand.figure->setScale(chosen ? kChosenScale : kFigureScale);
        // White leaves the picture's own colours as they are; the other tint darkens them.
        stand.figure->color = chosen ? 0xFFFFFF : kInTheShade;
    }
}

} // namespace iron
