/*
 * Builds the character screen and lets the player change what the hero wears. The constructor
 * draws the fixed parts once; whatever depends on the worn items lives in sprback_, which refresh
 * empties and rebuilds while it dresses the model again. A tap on a filled slot opens the shared
 * ToolTip, and a tap on an empty one opens a picker of fitting pieces that leads to the same
 * ToolTip. Its sell, take-off and wear actions change the bag data first and then close the popups
 * and refresh. The model must exist before the first refresh and until dispose.
 */
#include "game/bag/package_panel_do.h"

#include "game/assets/framed_boxes.h"
#include "game/assets/kit.h"
#include "game/assets/suit_images.h"
#include "game/bag/equipment_actions.h"
#include "game/bag/item_cell.h"
#include "game/bag/paged_cells.h"
#include "game/bag/popup_parts.h"
#include "game/bag/tool_tip.h"
#include "game/bag/worldbackpack.h"
#include "game/core/consts.h"
#include "game/core/myscroll.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/equipments.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/hero/costume.h"
#include "platform/numbers.h"
#include "skeleton/armature.h"
#include "skeleton/gpu_factory.h"

#include <fmt/format.h>

namespace iron {

namespace {

using namespace ui::colour;

constexpr Rect kStage{60, 112, 520, 470};
constexpr Rect kStats{592, 112, 308, 470};
constexpr Point kFeet{320, 436};
constexpr double kModelScale = 1.3;
constexpr double kStatRowHeight = 49;
constexpr PagedCells kPickerCells{.columns = 4};

/// The middle of the soles in each hero's skeleton.
constexpr std::array<Point, kRoleCount> kSoles{{{9, 100}, {38, 100}, {38, 100}}};

struct SlotFrame {
    WornSlot slot;
    const char* hint;
    Point centre;
};

// Four slots stand on either side of the stage, 100 apart, and the suit lies under the hero's
// feet. Each centre is in the panel's coordinates, and slot is the index into usedArray.
constexpr std::array kSlotFrames{
    SlotFrame{kSlotHelmet, "添加\n帽子", {118, 226}},   SlotFrame{kSlotCoat, "添加\n衣服", {118, 326}},
    SlotFrame{kSlotTrousers, "添加\n裤子", {118, 426}}, SlotFrame{kSlotShoes, "添加\n鞋子", {118, 526}},
    SlotFrame{kSlotSword, "添加\n武器", {522, 226}},    SlotFrame{kSlotNecklace, "添加\n项链", {522, 326}},
    SlotFrame{kSlotRing, "添加\n戒指", {522, 426}},     SlotFrame{kSlotAmulet, "添加\n配饰", {522, 526}},
    SlotFrame{kSlotSuit, "添加\n时装", {320, 526}},
};

HeroData& profile() {
    // Needs a living hero. Only removed() tests for one, so nothing that may run after the hero is
    // gone should call this.
    return Consts::hero->data;
}

const char* starTexture(int pieces) {
    return pieces == StarSetCounts::kFullSet ? "iconstar0000" : "iconstar0001";
}

} // namespace

Ptr<TBEntity> Worldbackpack::makePanel() {
    return make<PackagePanelDo>();
}

// DoisBuff runs in the initialiser, so the star buffs are already written when changePoin compares
// the current health with its total. The order below is also the drawing order: sprback_ comes
// after the model, so slots and stats lie over the figure.
PackagePanelDo::PackagePanelDo() : HeroScreen(Tab::Role), starSet_(DoisBuff(profile())) {
    changePoin(profile());
    ui::picture(*this, {.texture = "herostage0000", .at = {kStage.x, kStage.y}});
    ui::inset(*this, kStats, ui::Tone::Dark);
    addNamePlate();
    addmodel();
    sprback_ = add<Container>();
    refresh();
}

void PackagePanelDo::addNamePlate() {
    const Point centre{kStage.centre().x, kStage.y + 36};
    ui::picture(*this, {.texture = "namekuang0000", .at = centre, .centred = true});
    ui::picture(*this,
                {.texture = fmt::format("heroname000{}", Consts::role), .at = centre, .centred = true});
    ui::picture(
        *this,
        {.texture = fmt::format("vipicon000{}", profile().vip % 10), .at = {522, centre.y}, .centred = true});

    const auto buff = ui::button(
        *this, {.at = {118, centre.y}, .texture = "buffkuang0000", .centred = true, .name = "buff"},
        [this] { bufftip(); });
    ui::picture(
        buff->face(),
        {.texture = starTexture(starSet_.five), .at = buff->background().bounds().centre(), .centred = true});
}

void PackagePanelDo::addmodel() {
    ui::picture(*this, {.texture = "yingzi0000", .at = kFeet + Point{0, 10}, .centred = true});
    model_ = skeleton::GpuFactory::lastInstance().buildArmature(std::string(Consts::hero->role().name));
    model_->animation.play("休息");
    // Poses the first frame and hides the two fight bones before the figure is on the stage.
    // Otherwise they could show until the first update.
    advanceModel();
    const auto figure = addChild(model_->display());
    figure->name = "model";
    // The figure takes no touches, so it can't catch those meant for what lies around it.
    figure->touchable = false;
    // With the pivot on the soles, scaling by 1.3 grows the figure upwards from the ground, and
    // moveTo puts the soles on kFeet for each skeleton alike.
    figure->pivotX = kSoles.at(Consts::role).x;
    figure->pivotY = kSoles.at(Consts::role).y;
    figure->setScale(kModelScale);
    figure->moveTo(kFeet);
}

// Call this after any change to the bag data that the screen shows. It redraws the model's
// clothes, the slots, the stats and the toggle, but leaves starSet_ and the name plate as they
// are.
void PackagePanelDo::refresh() {
    CacherBitmapDataForClothes::Clothes.dress(*model_, outfitOf(*profile().bagsData));
    sprback_->removeChildren(true);
    addSlots();
    addStats();
}

void PackagePanelDo::addSlots() {
    for (const SlotFrame& frame : kSlotFrames) {
        // The closure below keeps this copy of the pointer, so the frame goes on acting on the
        // piece it shows. A change of the slot reaches the taps only through refresh, which builds
        // new frames.
        const auto piece = profile().bagsData->usedArray[frame.slot];
        addFrame(*sprback_,
                 {.name = std::string(slotWord(frame.slot)),
                  .centre = frame.centre,
                  .size = 88,
                  .item = piece.get(),
                  .hint = frame.hint},
                 [this, piece, slot = frame.slot] { piece ? showEquipment(piece) : AddEqument(slot); });
    }
}

void PackagePanelDo::addStats() {
    const HeroData& hero = profile();
    // Crit and dodge are fractions, so 0.25 reads 25%. The last row has no value because the
    // toggle takes its place.
    const std::array<std::pair<std::string, std::string>, 8> rows{{
        {"生命值", fmt::format("{}/{}", toInt(hero.currentHP()), hero.totalHP())},
        {"魔法值", fmt::format("{}/{}", toInt(hero.currentMP()), hero.totalMP())},
        {"攻击力", std::to_string(toInt(hero.attack()))},
        {"防御力", std::to_string(toInt(hero.defense()))},
        {"暴击力", fmt::format("{}%", toInt(hero.crit() * 100))},
        {"移速", std::to_string(toInt(hero.speed()))},
        {"闪避", fmt::format("{}%", toInt(hero.dodge() * 100))},
        {"时装", ""},
    }};
    Point at{kStats.x + 18, kStats.y + 16};
    ui::picture(*sprback_, {.texture = "dengjitip0000", .at = at});
    ui::label(*sprback_, {.text = std::to_string(hero.level()),
                          .at = at + Point{130, 0},
                          .box = {128, 46},
                          .size = 34,
                          .color = kGold,
                          .align = HAlign::Right,
                          .outline = 2});
    for (const auto& [caption, value] : rows) {
        // The step comes before the drawing, as the level's line holds the first place. The eight
        // rows start at y 177 and end with one at 520, and at is left on that last row.
        at.y += kStatRowHeight;
        ui::picture(*sprback_, {.texture = "shuxingkuang0000", .at = at + Point{0, 4}});
        addText(*sprback_, caption, {at.x + 14, at.y + 4, 80, 42}, 22, kCream);
        addText(*sprback_, value, {at.x + 106, at.y + 4, 152, 42}, 23, kGreen)->style.hAlign = HAlign::Right;
    }
    // Relies on the costume row being the last one above, where the loop left at. Another row
    // after it would draw the toggle over that row's value.
    addHideToggle(at + Point{140, 8});
}

void PackagePanelDo::addHideToggle(Point at) {
    const char* look = profile().bagsData->isYinCang ? "onandoff0001" : "onandoff0000";
    ui::button(*sprback_, {.at = at, .texture = look, .name = "onandoff"}, [this] { TurnOnandOff(); });
}

void PackagePanelDo::TurnOnandOff() {
    // A reference, so the flip lands in the bag data itself, from which refresh then reads both
    // the outfit and the toggle's picture.
    bool& hidden = profile().bagsData->isYinCang;
    hidden = !hidden;
    refresh();
}

void PackagePanelDo::bufftip() {
    const auto tip = add<Container>();
    tip->name = "bufftip";
    // Takes back the panel's own offset, so the shade begins at the origin of the panel's parent.
    ui::shade(*tip, 0)->moveTo({-x, -y});
    // The closure holds a plain pointer. A shared one, stored in the tip's own signal, would make
    // the tip keep itself alive. The signal belongs to the whole tip, so a tap on the box closes
    // it too.
    tip->tapped.connect(*tip, [layer = tip.get()] { layer->removeFromParent(true); });

    const auto box = tip->addChild(GetTipKuang(300, 190, 0x2C1010, 0.9));
    box->moveTo({150, 150});
    ui::label(*box,
              {.text = "装备升星额外加成", .at = {150, 32}, .size = 24, .color = kGold, .centred = true});
    ui::divider(*box, {20, 56}, 260, ui::Tone::Dark);
    const std::array<std::tuple<const char*, int, const char*>, 3> rows{{
        {"5件全5星: ", starSet_.five, "生命额外+10%"},
        {"5件全7星: ", starSet_.seven, "攻击力额外+10%"},
        {"5件全9星: ", starSet_.night, "暴击伤害额外+25%"},
    }};
    // A row is lit only by a full set. With counts of 5, 3 and 0 the first line is green and the
    // other two are grey.
    for (double top = 68; const auto& [caption, pieces, effect] : rows) {
        addText(*box, caption, {14, top, 96, 30}, 18, kCream);
        ui::picture(*box, {.texture = starTexture(pieces), .at = {102, top}});
        addText(*box, effect, {134, top, 152, 30}, 18, pieces == StarSetCounts::kFullSet ? kGreen : kGrey);
        top += 36;
    }
}

// Collects the pieces in the bag that belong in the slot and offers them in a picker. With none it
// only shows a message and opens nothing.
void PackagePanelDo::AddEqument(WornSlot slot) {
    std::vector<Ptr<BaseGoods>> fitting;
    std::ranges::copy_if(profile().bagsData->equipmentArray, std::back_inserter(fitting),
                         [slot](const auto& piece) { return piece->data->slot() == slot; });
    if (fitting.empty()) {
        TipUtil::getTip1("未获得此类型装备");
        return;
    }
    // Takes away a picker that is still open before its members are overwritten.
    ClearEqspr();
    picker_ = make<Container>();
    mountPopup(*picker_, *this);
    ui::shade(*picker_, 0.6)->tapped.connect(*picker_, [this] { ClearEqspr(); });

    const auto cells = make<Container>();
    kPickerCells.fill(*cells, fitting,
                      [this](const auto& item) { showEquipment(std::static_pointer_cast<Equipment>(item)); });
    const Size view = kPickerCells.view();
    const Point margin{136, 44};
    const auto box = ui::window(
        *picker_, {.size = {view.width + 2 * margin.x, view.height + 2 * margin.y + 16}, .shade = false});
    scroller_ = box->add<Myscroll>(cells, view.width, view.height, PagedCells::kPages);
    // The visible part lies at an offset inside the scroller. Subtracting that offset puts the
    // first cell, not the scroller's own corner, on the margin.
    scroller_->moveTo(margin - Point{scroller_->_scroll->x, scroller_->_scroll->y});
}

void PackagePanelDo::ClearEqspr() {
    // The scroller goes first, so update no longer steps it once its picker is removed. The
    // exchange empties picker_ before the removal, and a call with no picker open does nothing.
    scroller_.reset();
    if (const auto picker = std::exchange(picker_, nullptr)) {
        picker->removeFromParent(true);
    }
}

// Opens the ToolTip with the actions that fit the piece's state at this moment. Of takeOff and
// wear just one is set; the ToolTip greys the button of the other.
void PackagePanelDo::showEquipment(const Ptr<Equipment>& piece) {
    // Runs after the handler, so that refresh draws the changed bag. It also closes the picker,
    // whose cells were filled before the change; from a worn slot there is none, which ClearEqspr
    // allows.
    const auto finish = [this] {
        ToolTip::getInstance().Closethis();
        ClearEqspr();
        refresh();
    };
    EquipmentActions actions;
    actions.sell = [finish](const auto& shown) {
        sellHandler(profile(), *shown);
        finish();
    };
    if (profile().bagsData->isWorn(*piece)) {
        actions.takeOff = [finish](const auto& shown) {
            UnloadHandler(profile(), *shown);
            finish();
        };
    } else {
        actions.wear = [finish](const auto& shown) {
            // If the piece can't be put on, the popup and the picker stay open and nothing is
            // redrawn.
            if (equipHandler(*shown)) {
                finish();
            }
        };
    }
    ToolTip::getInstance().show(*this, piece, std::move(actions));
}

void PackagePanelDo::update() {
    // There is a scroller only while the picker is open; the model moves on at each call.
    if (scroller_) {
        scroller_->OnEnterFrame();
    }
    advanceModel();
}

void PackagePanelDo::advanceModel() {
    model_->update();
    // The body box and the aura of invincibility belong to the fight.
    for (const char* bone : {"collipse", "mcState"}) {
        // Done anew after each update, on whatever the bone displays by then. A bone may have no
        // display, but every hero's skeleton must have both bones, as getBone's result is used
        // untested.
        if (const auto shown = model_->getBone(bone)->display()) {
            shown->alpha = 0;
        }
    }
}

void PackagePanelDo::removed() {
    HeroScreen::removed();
    // The screen may be taken down after the hero is gone, so this is the one place that tests for
    // him.
    if (Consts::hero) {
        Consts::hero->changeCloth();
    }
}

void PackagePanelDo::dispose() {
    // The exchange makes a second dispose harmless. After the first, update must not run any more,
    // since advanceModel uses model_ untested.
    if (const auto model = std::exchange(model_, nullptr)) {
        model->dispose();
    }
    HeroScreen::dispose();
}

} // namespace iron
