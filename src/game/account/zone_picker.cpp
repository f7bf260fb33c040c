#include "game/account/zone_picker.h"

#include "game/assets/kit.h"
#include "game/core/widgets.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr Size kBoard{820, 480};
constexpr Size kList{720, 200};
constexpr Size kCell{200, 50};
constexpr ui::Grid kCells{.columns = 3, .step = {kCell.width + 60, kCell.height + 30}};
constexpr double kLeft = (kBoard.width - kList.width) / 2;

void addHeading(Container& board, const char* text, double y) {
    ui::label(board,
              {.text = text, .at = {kBoard.width / 2, y}, .color = ui::colour::kDarkRed, .centred = true});
}

} // namespace

ZonePicker::ZonePicker(const std::vector<Zone>& recent, int zoneCount) : zoneCount_(zoneCount) {
    const auto close = [this] { removeFromParent(); };
    ui::shade(*this, 0.35)->tapped.connect(*this, close);
    const auto board = ui::window(*this, {.title = "选择大区", .size = kBoard, .shade = false}, close);

    addHeading(*board, "---最近登录的服务器---", 66);
    ui::inset(*board, {kLeft - 14, 90, kList.width + 28, 78});
    for (int i = 0; const Zone& zone : recent) {
        addCell(*board, zone, Point{kLeft, 104} + kCells.cell(i++));
    }
    // The places that later logins will fill show as faint cells, so that a first launch's row reads as
    // waiting and not as a box that failed to load.
    for (auto i = static_cast<int>(recent.size()); i < kCells.columns; ++i) {
        const auto ghost =
            ui::picture(*board, {.texture = "serverzidi0000", .at = Point{kLeft, 104} + kCells.cell(i)});
        ghost->alpha = 0.22;
        ghost->touchable = false;
    }

    addHeading(*board, "---所有的服务器---", 198);
    ui::inset(*board, {kLeft - 14, 222, kList.width + 28, kList.height + 24});
    const auto list = board->add<ScrollContainer>(kList.width, kList.height, ScrollContainer::Axis::Vertical);
    list->moveTo({kLeft, 234});
    for (int id = 0; id < zoneCount; ++id) {
        addCell(list->content(), Zone::withId(id), kCells.cell(id));
    }
}

void ZonePicker::addCell(Container& parent, const Zone& zone, Point at) {
    const auto cell = ui::button(parent, {.label = zone.label(),
                                          .at = at,
                                          .texture = "serverzidi0000",
                                          .size = 19,
                                          .name = fmt::format("zone{}", zone.id)});
    onRowTap(*cell, [this, id = zone.id] {
        removeFromParent();
        picked.emit(Zone::withId(id));
    });
    if (zone.isNew(zoneCount_)) {
        ui::picture(cell->face(), {.texture = "xinzi0000", .at = {kCell.width - 30, 0}});
    }
}

} // namespace iron
