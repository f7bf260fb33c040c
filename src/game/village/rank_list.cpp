/*
 * Shows the ranking boards in one window with fifty reusable rows. The constructor builds it
 * hidden and submits the player's score; the answer fills in the player's place and asks for the
 * first board, whose page fills the rows and makes the panel visible. A tab later asks for its
 * page in the same way. Row i shows entry i of the page last received, which is also what a tap on
 * that row opens. Submission and page requests are guarded by one owner, so cancelling its
 * callbacks drops whichever is pending.
 */
#include "game/village/rank_list.h"

#include "game/assets/kit.h"
#include "game/bag/rank_list_show.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/core/widgets.h"
#include "game/hero/base_hero_entity.h"
#include "game/hero/rank_record.h"
#include "game/net/rank_list_ane_proxy.h"

#include <fmt/format.h>

namespace iron {
namespace {

constexpr int kRows = 50;
constexpr int kMedals = 3;
/// The boards of the three roles follow it, as their tabs do.
constexpr int kBoardOfAll = 201;

constexpr Size kWindow{860, 550};
constexpr Rect kList{38, 134, 784, 330};
constexpr double kRowStep = 55;
constexpr double kRowHeight = 52;
constexpr Color kOwnName = 0x006600;
constexpr Color kOtherName = 0x4F100D;

// Centres count from a row's left edge, so the headings add kList.x to them. The spans must stay
// apart: the place takes 21 to 111, the power 126 to 346.
struct Column {
    const char* title;
    double centre;
    double width;
};
constexpr Column kPlace{"排名", 66, 90};
constexpr Column kPower{"战斗力", 236, 220};
constexpr Column kUser{"用户ID", 482, 250};
constexpr Column kLevel{"等级", 694, 130};

// Centres the text on the column and at half the row's height. A cell made without text stays
// blank until successHandler fills it.
Ptr<TextField> addCell(Container& row, const Column& column, const std::string& text = {}) {
    return ui::label(row, {.text = text,
                           .at = {column.centre, kRowHeight / 2},
                           .box = {column.width, 34},
                           .color = kOtherName,
                           .centred = true});
}

} // namespace

RankListEntitydo::RankListEntitydo() {
    const auto window = ui::window(*this, {.title = "排行榜", .size = kWindow}, ChangeWorld::resume);
    ui::tabs(
        *window,
        {.labels = {"全部", "刘备", "关羽", "张飞"}, .at = {kList.x, 42}, .names = {"all", "lb", "gy", "zf"}},
        [this](int tab) { changePanel(tab); });
    ui::inset(*window, {kList.x - 10, 86, kList.width + 20, 386});
    ui::inset(*window, {kList.x - 10, 86, kList.width + 20, 42}, ui::Tone::Dark);
    for (const Column& column : {kPlace, kPower, kUser, kLevel}) {
        ui::label(*window, {.text = column.title,
                            .at = {kList.x + column.centre, 107},
                            .size = 22,
                            .color = ui::colour::kGold,
                            .centred = true});
    }
    // The board's crest lies under the rows: a board that few have reached shows it instead of bare paper.
    ui::picture(*window, {.texture = "rankseal0000",
                          .at = {kList.x + kList.width / 2, kList.y + kList.height / 2 + 14},
                          .centred = true})
        ->touchable = false;
    myscroll_ = window->add<ScrollContainer>(kList.width, kList.height, ScrollContainer::Axis::Vertical);
    myscroll_->moveTo({kList.x, kList.y});
    // The rows go into myscroll_, so it has to exist by now. They are made once; a change of tab
    // only refills them.
    for (int index = 0; index < kRows; ++index) {
        addRow(index);
    }
    addFooter(*window);
    // Added after the window, so that it is drawn over the list.
    showSp_ = add<RankListShow>();

    visible = false;
    uploadHandler();
}

void RankListEntitydo::addRow(int index) {
    const auto bar = myscroll_->content().add<Container>();
    bar->name = fmt::format("row{}", index);
    bar->y = index * kRowStep;
    ui::picture(*bar, {.texture = index < kMedals ? "rankrow0001" : "rankrow0000"});
    // Places 1 to 3 get a medal picture, jiang0 to jiang2, instead of a figure. Index 3 is the
    // first to show its number, 4.
    if (index < kMedals) {
        ui::picture(*bar, {.texture = fmt::format("jiang{}0000", index),
                           .at = {kPlace.centre, kRowHeight / 2},
                           .centred = true});
    } else {
        addCell(*bar, kPlace, std::to_string(index + 1));
    }
    // The handler keeps the index and not an entry, because the row stands for someone else after
    // a change of tab. The check covers the time before the first page, when dataAry_ is empty.
    onRowTap(*bar, [this, index] {
        if (index < std::ssize(dataAry_)) {
            showSp_->show(dataAry_[index]);
        }
    });
    // Pushed in index order, which successHandler needs to pair rows_[i] with dataAry_[i].
    rows_.push_back({bar, addCell(*bar, kPower), addCell(*bar, kUser), addCell(*bar, kLevel)});
}

void RankListEntitydo::addFooter(Container& window) {
    ui::inset(window, {60, 480, 740, 44}, ui::Tone::Dark);
    // The value starts 8 to the right of the caption's measured edge, so a caption can change its
    // length without a new position for its value.
    const auto addFigure = [&](const char* title, double left, double width, const std::string& value) {
        const auto caption = ui::label(
            window,
            {.text = title, .at = {left, 480}, .box = {0, 44}, .size = 22, .color = ui::colour::kGold});
        return ui::label(window, {.text = value,
                                  .at = {caption->bounds().right() + 8, 486},
                                  .box = {width, 32},
                                  .size = 22,
                                  .color = ui::colour::kCream,
                                  .align = HAlign::Left});
    };
    addFigure("战斗力:", 90, 130, std::to_string(Consts::hero->data.rankScore()));
    // The only figure not known yet: it stays blank until the submission is answered, so its label
    // is kept.
    curpaiming_ = addFigure("排名:", 330, 110, "");
    curpaiming_->name = "curpaiming";
    addFigure("ID:", 530, 210, Consts::uname);
}

/// A board keeps one row for each hero of an account, so the role is the record index.
void RankListEntitydo::uploadHandler() {
    TipUtil::getWaitTip();
    const int score = Consts::hero->data.rankScore();
    const std::string record = Consts::hero->data.rankOb();
    const int rankIdForAll = zoneBoardId(kBoardOfAll);
    const auto onAnswer = [this, rankIdForAll](const std::optional<RankSubmitResults>& results) {
        if (!results) {
            return;
        }
        // The footer gives the place among all heroes, not the one on the role's own board. If the
        // answer has no result for that board the place stays blank, but the page is still
        // requested.
        if (const auto own = std::ranges::find(*results, rankIdForAll, &RankSubmitResult::rId);
            own != results->end()) {
            curpaiming_->text = std::to_string(own->curRank);
        }
        changePanel(0);
    };
    // Role 1, for example, submits the same score and record to boards 203 and 201, each first
    // turned into the zone's board id.
    RankListAneProxy::getInstance().submitScoreToRankLists(
        Consts::role,
        {{zoneBoardId(kBoardOfAll + 1 + Consts::role), score, record}, {rankIdForAll, score, record}},
        pageRequest_.guard(onAnswer));
}

// Tab 0 asks for board 201, and tabs 1 to 3 for 202 to 204, the boards of roles 0 to 2. The
// earlier callback is cancelled before the new one is guarded, so a slow answer for the previous
// tab cannot overwrite this page.
void RankListEntitydo::changePanel(int tab) {
    TipUtil::getWaitTip();
    myscroll_->stopScrolling();
    myscroll_->scrollTo(0);
    pageRequest_.cancelCallbacks();
    RankListAneProxy::getInstance().getRankListsData(zoneBoardId(kBoardOfAll + tab), kRows, 1,
                                                     pageRequest_.guard([this, tab](const auto& entries) {
                                                         if (entries) {
                                                             successHandler(*entries, tab == 0);
                                                         }
                                                     }));
}

void RankListEntitydo::successHandler(const RankEntries& entries, bool allHeroes) {
    dataAry_ = entries;
    // Cuts a page that is longer than the rows. With seven entries, 43 rows are hidden and the
    // content is 7 * 55 = 385 long, so it still scrolls in the list's 330.
    dataAry_.resize(std::min(entries.size(), rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        row.bar->visible = i < dataAry_.size();
        if (!row.bar->visible) {
            continue;
        }
        const RankEntry& entry = dataAry_[i];
        const RankRecord record = parseRankRecord(entry.extra);
        // Only the board of all heroes mixes roles, so only there does the hero's name follow the
        // score.
        row.power->text =
            allHeroes ? fmt::format("{}({})", entry.score, record.heroName) : std::to_string(entry.score);
        row.user->text = entry.userName;
        // Set both ways on each page, or a reused row would keep the green of the player's own
        // entry from the last tab.
        row.user->style.color = entry.uId == Consts::uid ? kOwnName : kOtherName;
        row.level->text = fmt::format("Lv:{}", record.level);
    }
    myscroll_->setContentLength(static_cast<double>(dataAry_.size()) * kRowStep);
    visible = true;
    TipUtil::HideWaitTip();
}

// Leaves through the same call that the window was given. This is the way out while the panel is
// still hidden and waiting for its first page.
void RankListEntitydo::update() {
    if (TipUtil::isnonet) {
        ChangeWorld::resume();
    }
}

} // namespace iron
