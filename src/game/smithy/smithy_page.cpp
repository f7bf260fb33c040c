/*
 * Supplies what the smithy's pages share: redrawing, pickers for worn equipment and gems, effects,
 * and the common parts of the layout. `refresh` empties `content_` and lets the page's `build`
 * fill it from its current state, while `effects_` is a separate layer, so a running effect
 * survives the redraw. A picker lies over the whole screen and is tracked in `picker_`. A pick
 * runs in a fixed order: the picker closes, the page takes the choice, and `refresh` shows it.
 */
#include "game/smithy/smithy_page.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/bag/item_cell.h"
#include "game/bag/popup_parts.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/gem.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/smithy/gem_work.h"
#include "platform/asset_manager.h"
#include "platform/scroll_container.h"

#include <numbers>

namespace iron {

namespace {

using namespace ui::colour;

constexpr double kCellStep = 110;
constexpr double kCellSize = 100;
constexpr Point kPickerMargin{54, 54};
constexpr int kPiecesPerRow = 5;
constexpr int kGemsPerRow = 4;
/// Half a row more than fits shows that the list goes on; it sinks into the paper under `gemfade0000`,
/// which is drawn for this height.
constexpr double kMostGemRows = 3.6;
constexpr double kGemFadeHeight = 70;
constexpr Color kShortOf = 0x777068;

// Rounds up, so 6 items in 5 columns take 2 rows. The result is a double because it is compared
// with a fractional number of rows.
double rowsFor(std::size_t count, int columns) {
    return std::ceil(static_cast<double>(count) / columns);
}

Size gridSize(int columns, double rows) {
    constexpr double kGap = kCellStep - kCellSize;
    // The last cell of a row or column has no gap after it: 5 columns are 540 wide and 2 rows 210
    // high.
    return {columns * kCellStep - kGap, rows * kCellStep - kGap};
}

Ptr<ItemCell> addCell(Container& grid, const BaseGoods* item, int place, int columns) {
    auto cell = grid.add<ItemCell>(item);
    // Scales from the cell's own size, so that it is `kCellSize` wide whatever `ItemCell::kSize`
    // is.
    cell->setScale(kCellSize / ItemCell::kSize);
    cell->moveTo(ui::Grid{.columns = columns, .step = {kCellStep, kCellStep}}.cell(place));
    return cell;
}

Ptr<Image> addArrow(Container& content, Point centre) {
    // By its atlas: in a stage, the marker that points the way ahead has a frame of the same name.
    auto arrow = content.add<Image>(assets().atlas("newbags")->texture("jiantou0000"));
    arrow->centrePivot();
    arrow->moveTo(centre);
    return arrow;
}

} // namespace

SmithyPage::SmithyPage(Container& screen) : screen_(screen) {
    ui::picture(*this, {.texture = "tietu20000", .at = {kBench.x, kBench.y}, .name = "tietu"});
    content_ = add<Container>();
    effects_ = add<Container>();
    // The layer lies over the content and would otherwise catch taps meant for the buttons.
    effects_->touchable = false;
}

void SmithyPage::refresh() {
    content_->removeChildren(true);
    build(*content_);
}

HeroData& SmithyPage::profile() {
    return Consts::hero->data;
}

void SmithyPage::save() {
    GameSaveAndLoad::getInstance().gameSave();
}

Container& SmithyPage::openPicker(const std::string& title, Size size) {
    // Keeps at most one picker open, as `picker_` can track only one.
    closePicker();
    picker_ = make<Container>();
    picker_->name = "picker";
    mountPopup(*picker_, screen_);
    // A tap beside the window cancels the page's present choice too, not just the picker.
    ui::shade(*picker_, 0.6)->tapped.connect(*this, [this] {
        closePicker();
        clearChoice();
        refresh();
    });
    const Size paper{size.width + 2 * kPickerMargin.x, size.height + 2 * kPickerMargin.y};
    // The window's own shade is turned off because the one above, with its handler, already
    // serves. The returned grid belongs to the window and must not be used after `closePicker`.
    const auto grid = ui::window(*picker_, {.title = title, .size = paper, .shade = false})->add<Container>();
    grid->moveTo(kPickerMargin);
    return *grid;
}

void SmithyPage::closePicker() {
    // The member is emptied before the removal, so a repeated call finds nothing to do.
    if (const auto picker = std::exchange(picker_, nullptr)) {
        picker->removeFromParent(true);
    }
}

void SmithyPage::pickEquipment(Pieces listed, std::function<void(const Ptr<Equipment>&)> onPicked) {
    PackageData::Pieces pieces;
    std::ranges::copy_if(
        profile().bagsData->usedArray, std::back_inserter(pieces), [listed](const auto& piece) {
            // Empty places of the worn set are skipped. `Pieces::All` takes every worn piece, any
            // other value only weapons and armour.
            return piece && (listed == Pieces::All || piece->data->isWeapon() || piece->data->isArmour());
        });
    if (pieces.empty()) {
        TipUtil::getTip1("身上没有可以强化的装备");
        return;
    }
    Container& grid =
        openPicker("添加身上穿的装备", gridSize(kPiecesPerRow, rowsFor(pieces.size(), kPiecesPerRow)));
    int place = 0;
    for (const auto& piece : pieces) {
        addCell(grid, piece.get(), place++, kPiecesPerRow)->tapped.connect(*this, [this, onPicked, piece] {
            // `onPicked` stores the choice, so it has to run before `refresh` draws it.
            closePicker();
            onPicked(piece);
            refresh();
        });
    }
    // Fills the last row with empty cells: 7 pieces get 3 more, while a full row gets none.
    while (place % kPiecesPerRow != 0) {
        addCell(grid, nullptr, place++, kPiecesPerRow);
    }
}

void SmithyPage::pickGem(std::function<ItemAction(const Ptr<Gem>&)> offer) {
    const auto gems = gemStacks(*profile().bagsData);
    if (gems.empty()) {
        TipUtil::getTip1("没有可用的魂石");
        return;
    }
    // Up to 12 gem stacks make 3 rows and fit; the 13th starts a fourth row, and the view stays at
    // 3.6 rows, 386 high.
    const bool goesOn = rowsFor(gems.size(), kGemsPerRow) > kMostGemRows;
    const Size view = gridSize(kGemsPerRow, std::min(rowsFor(gems.size(), kGemsPerRow), kMostGemRows));
    Container& grid = openPicker("魂石", view);
    const auto list = grid.add<ScrollContainer>(view.width, view.height, ScrollContainer::Axis::Vertical);
    if (goesOn) {
        const auto fade = grid.add<Image>("gemfade0000");
        fade->setSize({view.width, kGemFadeHeight});
        fade->moveTo({0, view.height - kGemFadeHeight});
        // Lets taps through to the gems beneath the fade.
        fade->touchable = false;
    }
    for (int place = 0; const auto& gem : gems) {
        addCell(list->content(), gem.get(), place++, kGemsPerRow)->tapped.connect(*this, [this, offer, gem] {
            // `offer` is asked at the tap, not when the list is built, so it judges the state of
            // that moment.
            ItemAction action = offer(gem);
            // Wraps the page's action so that each page need not close the picker and redraw for
            // itself.
            action.run = [this, run = action.run] {
                closePicker();
                run();
                refresh();
            };
            showPopup(gem, std::move(action));
        });
    }
}

void SmithyPage::showPopup(const Ptr<BaseGoods>& item, ItemAction action) {
    showItemPopup(screen_, item, std::move(action));
}

void SmithyPage::playEffect(std::string_view frames, double fps, Point centre, std::function<void()> then) {
    // Only one effect plays at a time; a new one replaces the last.
    effects_->removeChildren(true);
    const auto clip = effects_->add<Clip>(assets().textures(frames), fps);
    clip->name = frames;
    clip->loop = false;
    ui::centreAt(*clip, centre);
    clip->completed.connect(*clip, [this, then = std::move(then)] {
        // The layer is emptied before `then`, which may start the next effect in it; the other way
        // round, that effect would be removed at once.
        effects_->removeChildren(true);
        if (then) {
            then();
        }
    });
    clip->start();
}

void SmithyPage::playSparks(Point centre, std::function<void()> then) {
    playEffect("xiaoguo1", 20, centre, std::move(then));
}

void SmithyPage::addExchange(Container& content, const Exchange& exchange) {
    addFrame(content,
             {.name = exchange.key + "curkuang",
              .centre = kBefore,
              .size = 104,
              .item = exchange.before,
              .hint = exchange.hint},
             exchange.pick);
    // The frames are 104 and 120 wide, so the middle of the gap between them lies 4 to the left of
    // the middle of their centres.
    addArrow(content, {(kBefore.x + kAfter.x) / 2 - 4, kBefore.y});
    addFrame(content,
             {.name = exchange.key + "nextkuang",
              .centre = kAfter,
              .size = 120,
              .texture = "kuang10000",
              .item = exchange.after.get()},
             [this, after = exchange.after] { showPopup(after); });
}

std::array<Ptr<TextField>, 2> SmithyPage::addChange(Container& content, const std::string& from,
                                                    const std::string& to) {
    const Rect well{kTerms.x, 58, kTerms.width, 144};
    ui::inset(content, well, ui::Tone::Dark);
    const auto arrow = addArrow(content, well.centre());
    arrow->setScale(0.5);
    // A quarter turn makes the arrow point from the old text above to the new one below; it is
    // faded while there is no new text.
    arrow->rotation = std::numbers::pi / 2;
    arrow->alpha = to.empty() ? 0.3 : 1;
    const auto addLine = [&](const std::string& text, double offset, Color colour) {
        return ui::label(content, {.text = text,
                                   .at = well.centre() + Point{0, offset},
                                   .box = {well.width - 30, 36},
                                   .size = 25,
                                   .color = colour,
                                   .centred = true});
    };
    return {addLine(from, -40, kCream), addLine(to, 40, kGreen)};
}

void SmithyPage::addTitle(Container& content, const std::string& title) {
    ui::ribbon(content, title, {kTerms.x, kTerms.y + 2});
}

void SmithyPage::addCost(Container& content, double top, const std::string& caption, const std::string& value,
                         bool isShort) {
    // The caption's box ends at 196, just where the value's begins, so the values of several costs
    // line up.
    addText(content, caption, {kTerms.x + 70, top, 126, 34}, 24, kInk);
    addText(content, value, {kTerms.x + 196, top, 180, 34}, 26, isShort ? kShortOf : kDarkRed);
}

void SmithyPage::addCommit(Container& content, const std::string& label, const std::string& buttonName,
                           Point centre, std::function<void()> action) {
    actionButton(content, {.label = label, .at = centre, .scale = 1.2, .centred = true, .name = buttonName},
                 std::move(action));
}

} // namespace iron
