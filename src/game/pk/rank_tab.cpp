/*
 * Shows the daily reward with its claim button and, below, a board that switches between two rank
 * lists. The rows are built once; each fetch asks one of two services for a list, and display
 * refills the same rows from the answer. The services answer with different entry types, which the
 * overloads of fill reduce to a name, a record and a value. Whether the reward can be claimed
 * hangs on TodayPkcanlinqu in the hero's shared data, which is cleared here both by a claim and by
 * a place too low to earn anything.
 */
#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/getspecial.h"
#include "game/hero/base_hero_entity.h"
#include "game/hero/rank_record.h"
#include "game/net/rank_list_ane_proxy.h"
#include "game/net/user_data_service.h"
#include "game/pk/lobby_tabs.h"
#include "game/pk/pk_consts.h"
#include "game/pk/pk_texts.h"
#include "game/pk/rank_rewards.h"
#include "game/pk/world_pk_panel.h"
#include "platform/scroll_container.h"

namespace iron {
namespace {

constexpr int kRows = WorldPKPanel::Rankmany;
constexpr int kMedals = 3;
// Five whole rows fill the window at rest, so that none is cut through its text.
constexpr double kRowHeight = 46;
constexpr int kRowsInView = 5;
constexpr Rect kList{80, kLobbyBand.y + 116, 800, kRowHeight* kRowsInView};
// A row that waits for a player is drawn fainter than one that holds a player.
constexpr double kFilledBar[]{0.16, 0.09};
constexpr double kEmptyBar = 0.05;

std::string describe(const std::vector<Ptr<BaseGoods>>& items) {
    std::string text;
    for (const auto& item : items)
        text += item->itemName + "x" + std::to_string(item->number) + " ";
    return text;
}

class RankTab final : public Container {
public:
    explicit RankTab(int place) : place_(place) {
        addReward();
        ui::tabs(
            *this,
            {.labels = {"排行榜", "战功排行"}, .at = {kList.x + 10, kList.y - 48}, .names = {"phb", "zlph"}},
            [this](int index) { fetch(index == 0); });
        ui::inset(*this, {kList.x - 8, kList.y - 6, kList.width + 16, kList.height + 12}, ui::Tone::Dark);
        list_ = add<ScrollContainer>(kList.width, kList.height, ScrollContainer::Axis::Vertical);
        list_->moveTo({kList.x, kList.y});
        for (int i = 0; i < kRows; ++i)
            rows_[i] = addRow(i);
        // Comes last: fetch scrolls list_, and its answer writes to the rows made just above.
        fetch(true);
    }

private:
    // Handles to the nodes of one row in the list, kept so that a new answer can change them in
    // place. `medal` is null below the third row.
    struct Row {
        Ptr<Quad> bar;
        double filledBar = kFilledBar[0];
        Ptr<Image> medal;
        Ptr<TextField> number;
        Ptr<TextField> name;
        Ptr<TextField> value;
        Ptr<Image> vip;
    };

    // A place beyond the last rewarded one drops the claim flag itself, not just the button's
    // look, so TodayLinqu would refuse as well. That has to happen before showClaim reads the
    // flag.
    void addReward() {
        const bool ranked = place_ <= kLastRewardedPlace;
        if (!ranked)
            Consts::hero->data.TodayPkcanlinqu = false;
        // The goods made here serve only to be described; a claim makes its own.
        const std::string reward = ranked ? describe(dailyRankReward(place_)) : "1万名内可每天领取奖励";
        ui::label(*this, {.text = "今天排名可领取奖励：" + reward,
                          .at = {kList.x, kLobbyBand.y + 20},
                          .box = {660, 34},
                          .color = ui::colour::kGold,
                          .align = HAlign::Left,
                          .outline = 2});
        claim_ = ui::button(*this, {.label = "领取", .at = {kList.right() - 130, kLobbyBand.y + 14}},
                            [this] { TodayLinqu(); });
        showClaim();
    }

    void showClaim() { ui::setEnabled(*claim_, Consts::hero->data.TodayPkcanlinqu); }

    void TodayLinqu() {
        // The flag is tested and cleared in one step before any goods are given, so a second tap
        // gets nothing.
        if (!std::exchange(Consts::hero->data.TodayPkcanlinqu, false))
            return;
        const auto items = dailyRankReward(place_);
        for (const auto& item : items)
            Getspecial::Savegoods(item, false);
        showClaim();
        TipUtil::getTip1("获得：" + describe(items));
        // Saved after both the flag and the goods have changed, so that the two are stored
        // together.
        GameSaveAndLoad::getInstance().gameSave();
    }

    // `index` counts from 0, while the number shown counts from 1: index 3 sits at y 138 and reads
    // 4.
    Row addRow(int index) {
        const auto row = list_->content().add<Container>();
        row->y = index * kRowHeight;
        const Point badge{40, kRowHeight / 2 - 2};
        // The bar is 4 shorter than the row's height, which leaves a gap between neighbours. Even
        // and odd rows take the two strengths in turn.
        Row cells{.bar = row->add<Quad>(kList.width, kRowHeight - 4, 0xFFD890),
                  .filledBar = kFilledBar[index % 2]};
        // Added before the number, which shares its position, so that the number is drawn on top
        // of the medal.
        if (index < kMedals)
            cells.medal = ui::picture(
                *row, {.texture = "pkmedal000" + std::to_string(index), .at = badge, .centred = true});
        cells.number = ui::label(*row, {.text = std::to_string(index + 1),
                                        .at = badge,
                                        .size = 22,
                                        .color = ui::colour::kCream,
                                        .outline = 2,
                                        .centred = true});
        cells.name = ui::label(*row, {.at = {90, 4},
                                      .box = {400, 34},
                                      .size = 22,
                                      .color = ui::colour::kCream,
                                      .align = HAlign::Left});
        cells.value = ui::label(*row, {.at = {510, 4},
                                       .box = {180, 34},
                                       .size = 22,
                                       .color = ui::colour::kGold,
                                       .align = HAlign::Left});
        // The texture is a starting value; fill replaces it with that of the player's tier. Until
        // then the icon is hidden with the row's other marks.
        cells.vip = ui::picture(*row, {.texture = "vipicon0000", .at = {708, 3}});
        showFilled(cells, false);
        return cells;
    }

    /// An empty row keeps its bar and number, faint and without a medal, so that a short board reads as
    /// places still open rather than as names that failed to load.
    static void showFilled(const Row& row, bool filled) {
        row.bar->alpha = filled ? row.filledBar : kEmptyBar;
        if (row.medal)
            row.medal->visible = filled;
        row.number->alpha = filled ? 1.0 : 0.45;
        row.vip->visible = filled;
    }

    /// A request that fails leaves the spinner running; its time-out closes the lobby.
    void fetch(bool ladder) {
        // A list still gliding from a flick would carry the new board away from its top, so it is
        // stopped before it is rewound.
        list_->stopScrolling();
        list_->scrollTo(0);
        TipUtil::getWaitTip();
        // Generic because the two services answer with different types; display is instantiated
        // for each of them.
        const auto answered = guard([this](const auto& entries) {
            if (entries)
                display(*entries);
        });
        // Both calls ask for kRows entries from place 1 on, but they take those two numbers in
        // opposite order.
        if (ladder)
            UserDataService::ToQueryPVPInfoByLimit(PkConsts::pkId1v1, 1, kRows, answered);
        else
            RankListAneProxy::getInstance().getRankListsData(PkConsts::pkIdAll, kRows, 1, answered);
    }

    template <class Entry>
    void display(const std::vector<Entry>& entries) {
        TipUtil::HideWaitTip();
        // Goes by the rows and not by the entries: an answer of 12 fills the first 12 rows and
        // empties the other 8, and entries beyond the last row are ignored.
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const Row& row = rows_[i];
            showFilled(row, i < entries.size());
            // Cleared for filled and empty rows alike, so that no name from the other board stays
            // behind a shorter list.
            row.name->text = row.value->text = "";
            if (i < entries.size())
                fill(row, entries[i]);
        }
    }

    // On the ladder the value shown is the level, taken from the packed record.
    static void fill(const Row& row, const PvpEntry& entry) {
        const RankRecord record = parseRankRecord(entry.Data);
        fill(row, entry.Name, record, "Lv:" + std::to_string(record.level));
    }

    // Here the score comes with the entry itself, and the record in `extra` supplies only the
    // hero's name and the tier.
    static void fill(const Row& row, const RankEntry& entry) {
        fill(row, entry.userName, parseRankRecord(entry.extra), "战功值:" + std::to_string(entry.score));
    }

    static void fill(const Row& row, std::string_view user, const RankRecord& record, std::string value) {
        row.name->text = "用户ID:" + shortName(user) + "(" + record.heroName + ")";
        row.value->text = std::move(value);
        row.vip->setTexture("vipicon000" + std::to_string(record.vipTier()));
    }

    // The place as it was when the tab was made. The reward described and the reward claimed both
    // go by it, so they agree.
    int place_;
    Ptr<Button> claim_;
    Ptr<ScrollContainer> list_;
    std::array<Row, kRows> rows_;
};

} // namespace

Ptr<Container> makeRankTab(int place) {
    return make<RankTab>(place);
}

} // namespace iron
