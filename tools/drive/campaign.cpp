#include "drive/campaign.h"

#include "drive/fight.h"
#include "drive/player.h"
#include "game/account/game_save_and_load.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/equipment.h"
#include "game/goods/meteria.h"
#include "game/goods/package_data.h"
#include "game/hero/base_hero_entity.h"
#include "game/skills/base_skill.h"
#include "game/skills/skill_training.h"
#include "game/smithy/advancement.h"
#include "game/smithy/star_up.h"
#include "platform/animation_clock.h"
#include "platform/http.h"
#include "tinderbox/tb.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace iron::drive {
namespace {

constexpr int kMostFightFrames = 30'000;
/// Losses on the next stage before he plays one that he has cleared, to grow stronger.
constexpr int kLossesBeforeReplay = 2;
/// The story levels below the next that he may play again to grow stronger.
constexpr int kLevelsToGrind = 2;
/// After the story, the last levels that he may play again: the very last are too hard to win without a
/// revive, and the dungeons scale with him.
constexpr int kLevelsToGrindAfterStory = 4;
constexpr double kSecondsPerDay = 24 * 60 * 60;
/// A long day's play: some hours of stages of two minutes or so. Then he sleeps, and the revive coins and the
/// plays of each stage come back.
constexpr int kEntriesPerDay = 40;
/// The smithy's star-up opens at this level.
constexpr int kStarsOpenAt = 10;
constexpr int kStarAttemptsPerVisit = 12;
constexpr int kStarEffectFrames = 30;
/// Cells on the bag's first page, the only ones in view without scrolling.
constexpr int kCellsInView = 18;
/// The bag is sold off once it holds this many pieces, so that drops still fit.
constexpr std::size_t kFullBag = 12;

/// The map's name for each stage after the story levels, in the order that he takes them.
constexpr std::array kDungeons{"fb2", "fb3", "fb4", "fb5"};
/// The first story level not yet cleared at which the map shows the second to the fourth dungeon.
constexpr std::array kDungeonOpensAt{4, 7, 9};
/// Stages that he plays after the rest, to find the fifth dungeon's token, before he gives it up.
constexpr int kTokenHuntEntries = 60;

HeroData& profile() {
    return Consts::hero->data;
}

bool covered() {
    return &TB::world() != ChangeWorld::currentWorld.get();
}

void closeScreen(Harness& game) {
    game.press("closebtn");
    game.stepUntil([] { return !covered(); }, "the screen to close");
}

/// What a piece is worth to him, as the bag's comparison shows it: the value first, then the quality.
double worth(const Equipment& piece) {
    return piece.property() * 100.0 + piece.data->_frame * 10.0 + piece.index;
}

/// The first piece in view in the bag that beats what he wears in its slot.
std::optional<int> upgradeInBag() {
    const PackageData& bags = *profile().bagsData;
    const std::string_view role = Consts::hero->role().name;
    for (int cell = 0; cell < std::min<int>(kCellsInView, std::ssize(bags.equipmentArray)); ++cell) {
        const Equipment& piece = *bags.equipmentArray[cell];
        if (!piece.data->_user.empty() && piece.data->_user != role)
            continue;
        const auto& worn = bags.usedArray[piece.data->slot()];
        if (!worn || worth(piece) > worth(*worn))
            return cell;
    }
    return std::nullopt;
}

/// Opens the bag, wears every better piece, and sells the rest once there are many.
void outfit(Harness& game, CampaignReport& report) {
    openFromDrawer(game, "btnpack");
    game.waitFor("zb");
    for (int tries = 0; tries < kCellsInView; ++tries) {
        const auto cell = upgradeInBag();
        if (!cell)
            break;
        game.press(fmt::format("kuang{}", *cell));
        game.waitFor("zbbtn");
        game.press("zbbtn");
        game.step(2);
        ++report.piecesWorn;
    }
    if (profile().bagsData->equipmentArray.size() >= kFullBag) {
        game.press("allclear");
        game.waitFor("btnOk");
        game.press("btnOk");
        game.step(2);
    }
    closeScreen(game);
}

/// The order in which he spends his points: the strikes first, since they clear a screen, then the anger,
/// then what keeps him alive.
constexpr std::array kTraining{SkillSlot::U,
                               SkillSlot::I,
                               SkillSlot::O,
                               SkillSlot::L,
                               SkillSlot::Anger,
                               SkillSlot::ClassPassive,
                               SkillSlot::PassiveHP,
                               SkillSlot::PassiveDefence,
                               SkillSlot::PassiveRevert,
                               SkillSlot::PassiveMP};

/// Where the skill screen shows a skill: its tab and its place.
std::pair<const char*, int> placeOf(SkillSlot slot) {
    const int index = static_cast<int>(indexOf(slot));
    if (slot <= SkillSlot::Anger)
        return {"zd", index};
    if (slot == SkillSlot::ClassPassive)
        return {"bd", 4};
    return {"bd", index - static_cast<int>(indexOf(SkillSlot::PassiveHP))};
}

/// Opens the skill screen and spends the points, one level of each skill in turn.
void train(Harness& game, CampaignReport& report) {
    const auto anyToLearn = [] {
        return std::ranges::any_of(kTraining,
                                   [](SkillSlot slot) { return canLearn(Consts::hero->skill(slot)); });
    };
    if (!anyToLearn())
        return;
    openFromDrawer(game, "btnskill");
    game.waitFor("updatebtn");
    for (int level = 1; level <= kMaxSkillLevel; ++level) {
        for (const SkillSlot slot : kTraining) {
            const BaseSkill& skill = Consts::hero->skill(slot);
            if (skill.level >= level || !canLearn(skill))
                continue;
            const auto [tab, place] = placeOf(slot);
            game.press(tab);
            game.press(fmt::format("yuan{}", place));
            game.press("updatebtn");
            ++report.skillsLearned;
        }
    }
    closeScreen(game);
}

/// The cheapest worn weapon or armour that the smithy can advance with the gold that he has.
const Equipment* nextToAdvance() {
    const Equipment* cheapest = nullptr;
    for (const auto& piece : profile().bagsData->usedArray) {
        if (!piece || advanceRefusal(*piece) || getjjxiaohao(*piece) > profile().money())
            continue;
        if (!cheapest || getjjxiaohao(*piece) < getjjxiaohao(*cheapest))
            cheapest = piece.get();
    }
    return cheapest;
}

/// Spends his gold at the smithy on the next grade of what he wears, the cheapest first.
void advanceGear(Harness& game, CampaignReport& report) {
    if (!nextToAdvance())
        return;
    openFromDrawer(game, "btnduanzao");
    game.press("jj");
    for (int tries = 0; tries < kWornSlotCount; ++tries) {
        const Equipment* piece = nextToAdvance();
        if (!piece)
            break;
        game.press("jjcurkuang");
        game.waitFor("picker");
        game.press(piece->displayName());
        game.waitFor("jjbtn");
        game.press("jjbtn");
        game.step(2);
        ++report.advanced;
    }
    closeScreen(game);
}

/// The worn weapon or armour with the fewest stars that his star stones can raise.
const Equipment* nextToStar() {
    const Equipment* fewest = nullptr;
    for (const auto& piece : profile().bagsData->usedArray) {
        if (piece && (piece->data->isWeapon() || piece->data->isArmour()) && canStarUp(profile(), *piece) &&
            (!fewest || piece->starLevel < fewest->starLevel))
            fewest = piece.get();
    }
    return fewest;
}

/// Spends his star stones on what he wears, the piece with the fewest stars first. An attempt may fail.
void starGear(Harness& game, CampaignReport& report) {
    if (profile().level() < kStarsOpenAt || !nextToStar())
        return;
    openFromDrawer(game, "btnduanzao");
    game.press("sx");
    for (int tries = 0; tries < kStarAttemptsPerVisit; ++tries) {
        const Equipment* piece = nextToStar();
        if (!piece)
            break;
        const int stars = piece->starLevel;
        game.press("sxcurkuang");
        game.waitFor("picker");
        game.press(piece->displayName());
        game.waitFor("sxbtn");
        game.press("sxbtn");
        game.step(kStarEffectFrames);
        ++report.starAttempts;
        report.starsGained += piece->starLevel > stars ? 1 : 0;
    }
    closeScreen(game);
}

/// The code that the notice board gives to new players, under settings and gifts.
constexpr std::string_view kNoticeGiftCode = "TIESHIGUAN6618";
/// The village shows the sign-in calendar from this level.
constexpr int kSignInOpensAt = 6;

/// A box pops up and takes touches only once it has opened.
constexpr int kOpeningFrames = 30;

void closeTip(Harness& game) {
    game.waitFor("btnOk");
    game.step(kOpeningFrames);
    game.press("btnOk");
    game.stepUntil([&game] { return !game.find("btnOk"); }, "the box to close");
}

/// Types the notice board's gift code once, as a new player who has read it.
void claimNoticeGift(Harness& game) {
    openFromDrawer(game, "btnset");
    game.press("礼包");
    game.waitFor("giftcode");
    game.type(kNoticeGiftCode);
    game.press("领取");
    closeTip(game);
    // The gift window lies within the settings: two to shut.
    for (int windows = 0; windows < 2 && covered(); ++windows) {
        game.press("closebtn");
        game.step(2);
    }
    game.stepUntil([] { return !covered(); }, "the settings to close");
}

/// The shop's row of star stones and its price in tickets.
constexpr std::string_view kStarStoneRow = "eq2";
constexpr int kStarStonePrice = 2;
/// The most units that the quantity slider offers.
constexpr int kMostUnits = 101;

/// The VIP that he saves his tickets for, to buy at a wall: its row in the shop and its price. A day's free
/// revive is a life more on the stage that holds him, and its bonuses help him past it.
constexpr std::string_view kVipRow = "vip2";
constexpr int kVipPrice = 180;
/// The losses on one stage that make it a wall: he buys the VIP there, and comes back to it only with revive
/// coins.
constexpr int kLossesAtAWall = 20;

int tickets() {
    return GameSaveAndLoad::getInstance().ticket();
}

/// Until the shop's answer has come and its box has gone.
void waitForPurchase(Harness& game) {
    game.stepUntil([] { return Http::pending() == 0 && TipUtil::waittime == 0 && !TipUtil::isBoxOpen(); },
                   "the purchase");
}

/// Spends his tickets on star stones, the cheapest way to the stars that hold the later stages, but for the
/// ones that he keeps.
void buyStarStones(Harness& game, int keep) {
    const auto affordable = [keep] { return std::max(tickets() - keep, 0) / kStarStonePrice; };
    if (affordable() < 1)
        return;
    openFromDrawer(game, "btnshop");
    game.press("clcs");
    // The slider offers so many at a time.
    for (int purchases = 0; purchases < 3 && affordable() >= 1; ++purchases) {
        const int units = std::min(affordable(), kMostUnits);
        game.press(kStarStoneRow);
        game.waitFor("huakuai");
        game.step(kOpeningFrames);
        const Rect track = Harness::boundsOf(*game.find("huadi"));
        const Rect knob = Harness::boundsOf(*game.find("huakuai"));
        const double least = track.x + knob.width / 2;
        const double most = track.right() - knob.width / 2;
        // Half a unit past the mark, so that the rounding down lands on it.
        const double share = std::min((units - 0.5) / (kMostUnits - 1), 0.999);
        game.drag(knob.centre(), {least + (most - least) * share, knob.centre().y});
        game.press("btnOk");
        waitForPurchase(game);
    }
    closeScreen(game);
}

void buyVip(Harness& game) {
    openFromDrawer(game, "btnshop");
    game.press("viplb");
    game.press(kVipRow);
    closeTip(game);
    waitForPurchase(game);
    closeScreen(game);
}

/// Takes whatever the sign-in calendar holds for the days he has come.
void signIn(Harness& game) {
    const Node* calendar = game.find("btn_sign");
    if (!calendar || !calendar->visible || profile().level() < kSignInOpensAt)
        return;
    game.press("btn_sign");
    game.waitFor("linqubtn");
    game.press("linqubtn");
    game.step(2);
    closeScreen(game);
}

/// In the village: what he does between outings, then out by the portal.
void prepareAndLeave(Harness& game, CampaignReport& report) {
    signIn(game);
    outfit(game, report);
    advanceGear(game, report);
    outfit(game, report);
    starGear(game, report);
    train(game, report);
    goToMap(game);
}

void backToVillage(Harness& game) {
    game.press("levelBack_btn");
    game.waitForWorld(ChangeWorld::VILLAGE_WORLD);
    if (game.find("notice"))
        game.press("closebtn");
}

/// Sleeps till tomorrow in the village, where the new day begins.
void waitADay(Harness& game, CampaignReport& report) {
    backToVillage(game);
    game.advanceClock(kSecondsPerDay);
    ++report.daysWaited;
    // The game learns the date when it shows the characters, so he comes back to his as he would tomorrow.
    openFromDrawer(game, "btnset");
    game.press("切换角色");
    continueCharacter(game, 0);
}

bool hasReviveCoins() {
    return profile().freeReviveNum + profile().reviveGold > 0;
}

/// From the map into a stage; false when its plays for the day are spent or it is shut.
bool enter(Harness& game, const std::string& stage) {
    game.press(stage);
    if (stage.starts_with("level")) {
        game.stepUntil([&game] { return game.find("btn_wushuan") || game.find("btn_lockwushuan"); },
                       "the modes");
        if (!game.find("btn_wushuan")) {
            game.press("closebtn");
            return false;
        }
        game.press("btn_wushuan");
    } else if (stage == "fb5") {
        game.waitFor("button20");
        game.press("button20");
    } else {
        game.step(2);
        if (!game.find("fbenter")) {
            game.press("closebtn");
            return false;
        }
        game.press("fbenter");
    }
    game.stepUntil(
        [] {
            return ChangeWorld::currentWorld && ChangeWorld::currentWorld->levelIndex > 0 &&
                   !TB::pendingWorld() && Harness::world() != Consts::LOADING_WORLD;
        },
        "the stage", 1200);
    return true;
}

/// Plays the stage that has begun and comes back to the map. He spends revive coins, which come a few a day,
/// only where he tries to get further, never where he only grinds, and there all that he has: a revived hero
/// goes on against foes whom his last life has worn down, so that each life gains ground on a stage that is
/// too hard for one.
bool playStage(Harness& game, CampaignReport& report, bool mayRevive) {
    const std::string stageWorld = Harness::world();
    for (;;) {
        const FightResult result = fight(game, kMostFightFrames);
        if (result.outcome == Outcome::Cleared) {
            drawCard(game);
            game.press("关卡选择");
            game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
            return true;
        }
        if (result.outcome == Outcome::Unfinished)
            throw std::runtime_error("the bot could not finish " + stageWorld);
        ++report.deaths;
        if (!mayRevive || !hasReviveCoins()) {
            game.press("关卡选择");
            game.waitForWorld(ChangeWorld::SELECTLEVEL_WORLD);
            return false;
        }
        game.press("复活");
        game.waitForWorld(stageWorld);
    }
}

/// The level written on a banner of the arena's challenge tab.
std::optional<int> levelOnBanner(const Node& banner) {
    const auto* container = dynamic_cast<const Container*>(&banner);
    if (!container)
        return std::nullopt;
    for (const Ptr<Node>& child : container->children()) {
        const auto* label = dynamic_cast<const TextField*>(child.get());
        if (label && label->text.starts_with("Lv:"))
            return std::stoi(label->text.substr(3));
    }
    return std::nullopt;
}

/// The banner of the lowest level among the rivals that the arena offers.
std::string weakestRival(const Harness& game) {
    std::string weakest = "renkuang0";
    int lowest = std::numeric_limits<int>::max();
    for (int i = 0; const Node* banner = game.find(fmt::format("renkuang{}", i)); ++i) {
        if (const auto level = levelOnBanner(*banner); level && *level < lowest) {
            lowest = *level;
            weakest = banner->name;
        }
    }
    return weakest;
}

class Campaign {
public:
    Campaign(Harness& game, const CampaignGoal& goal) : game_(game), goal_(goal) {}

    CampaignReport play() {
        const long firstFrame = AnimationClock::frame();
        typeLogin(game_, goal_.account, "peach-garden");
        createCharacter(game_, 0, goal_.role);
        claimNoticeGift(game_);
        buyStarStones(game_, kVipPrice);
        note(fmt::format("gifts taken: gold {} tickets {} star stones {}", profile().money(), tickets(),
                         profile().bagsData->countOf(material::StarStone)));
        prepareAndLeave(game_, report_);
        while (!report_.finished && report_.stoppedAt.empty() && report_.entries < goal_.mostEntries) {
            const auto next = nextStage();
            if (!next) {
                report_.finished = true;
                break;
            }
            playOnce(*next);
        }
        if (!report_.finished && report_.stoppedAt.empty())
            report_.stoppedAt = fmt::format("{} entries spent", report_.entries);
        for (const auto& piece : profile().bagsData->usedArray)
            if (piece)
                note(fmt::format("wears {} frame {} quality {} stars {} value {}", piece->displayName(),
                                 piece->data->_frame, piece->index, piece->starLevel, piece->property()));
        note(fmt::format("gold {} bag {}", profile().money(), profile().bagsData->equipmentArray.size()));
        report_.heroLevel = profile().level();
        report_.frames = AnimationClock::frame() - firstFrame;
        return report_;
    }

private:
    [[nodiscard]] bool hasCleared(const std::string& stage) const {
        return std::ranges::find(report_.cleared, stage) != report_.cleared.end();
    }

    /// A stage that has beaten him so often that he takes it on only with revive coins in hand, and grows
    /// stronger elsewhere till the next day brings them.
    [[nodiscard]] bool isWall(const std::string& stage) const {
        const auto found = lossesAt_.find(stage);
        return found != lossesAt_.end() && found->second >= kLossesAtAWall;
    }

    /// Whether he takes on a stage that he has yet to clear, rather than growing stronger elsewhere first.
    [[nodiscard]] bool takesOn(const std::string& stage) const {
        return losses_ < kLossesBeforeReplay && (!isWall(stage) || hasReviveCoins());
    }

    /// The open dungeons, then the story levels from `first` to `last`: where he grows stronger.
    [[nodiscard]] std::vector<std::string> groundsToGrind(bool dungeons, int first, int last) const {
        std::vector<std::string> grounds = dungeons ? openDungeons() : std::vector<std::string>{};
        for (int level = std::max(first, 1); level <= last; ++level)
            grounds.push_back(fmt::format("level{}", level));
        return grounds;
    }

    /// The dungeons that the map shows him, and that have plays left today.
    [[nodiscard]] std::vector<std::string> openDungeons() const {
        std::vector<std::string> open;
        for (std::size_t i = 0; i < kDungeonOpensAt.size(); ++i) {
            const std::string dungeon = kDungeons.at(i);
            if (profile().openLevel >= kDungeonOpensAt.at(i) && !shutToday_.contains(dungeon))
                open.push_back(dungeon);
        }
        return open;
    }

    /// Where he has fared best, as a player remembers it; of two alike, the later, which gives more.
    [[nodiscard]] std::string bestGround(const std::vector<std::string>& grounds) const {
        const auto odds = [this](const std::string& stage) {
            const auto found = record_.find(stage);
            const auto [plays, wins] = found == record_.end() ? std::pair{0, 0} : found->second;
            return (wins + 1.0) / (plays + 2.0);
        };
        std::string best = grounds.front();
        for (const std::string& stage : grounds)
            if (odds(stage) >= odds(best))
                best = stage;
        return best;
    }

    /// The stage that he plays next, or none when he is done.
    [[nodiscard]] std::optional<std::string> nextStage() {
        const int level = report_.highestLevel + 1;
        if (level <= goal_.lastLevel) {
            const std::string frontier = fmt::format("level{}", level);
            if (takesOn(frontier) || level == 1)
                return frontier;
            // Too weak for the next level: the dungeons that are open and the last levels, for their
            // experience and drops.
            return bestGround(groundsToGrind(goal_.dungeons, level - kLevelsToGrind, level - 1));
        }
        if (goal_.dungeons) {
            for (std::size_t i = 0; i < kDungeons.size(); ++i) {
                const bool shown =
                    i >= kDungeonOpensAt.size() || profile().openLevel >= kDungeonOpensAt.at(i);
                if (!shown || hasCleared(kDungeons.at(i)) || skipped_.contains(kDungeons.at(i)))
                    continue;
                if (takesOn(kDungeons.at(i)))
                    return kDungeons.at(i);
                // Too weak for the dungeon: the dungeons that he can play and the last levels, as in the
                // story.
                return bestGround(
                    groundsToGrind(true, goal_.lastLevel - kLevelsToGrindAfterStory + 1, goal_.lastLevel));
            }
        }
        if (goal_.duel && !report_.duelWon)
            return "pk";
        return std::nullopt;
    }

    void note(const std::string& line) const {
        if (goal_.note)
            goal_.note(line);
    }

    void playOnce(const std::string& stage) {
        if (stage == "pk") {
            duel();
            return;
        }
        // Its name shows once he has a token, and each run costs one, as his bag shows.
        if (stage == "fb5" && (!game_.find("f5") || profile().bagsData->countOf(material::Baimatoken) < 1)) {
            // Tokens come in chests and among the cards: he plays on till one turns up.
            if (++tokenHunt_ > kTokenHuntEntries) {
                skipped_.insert(stage);
                note("fb5 stays shut: no token turned up");
                return;
            }
            std::vector<std::string> hunting = openDungeons();
            hunting.push_back(fmt::format("level{}", report_.highestLevel));
            playOnce(hunting.at(tokenHunt_ % hunting.size()));
            return;
        }
        const bool isDungeon = stage.starts_with("fb");
        if (entriesToday_ < kEntriesPerDay && isDungeon && !enter(game_, stage)) {
            shutToday_.insert(stage);
            // After the story a shut dungeon that he has yet to clear is what he waits for; one that he only
            // grinds in gives way to the levels.
            if (report_.highestLevel < goal_.lastLevel || hasCleared(stage))
                return;
        } else if (entriesToday_ < kEntriesPerDay && (isDungeon || enter(game_, stage))) {
            playEntered(stage);
            return;
        }
        // A hosted server keeps its own day, which his clock does not move: when the day that he waited let
        // him into no stage, the next would be the same, and he would wait for ever.
        if (report_.daysWaited > 0 && entriesToday_ == 0) {
            report_.stoppedAt = "the day waited brought no entry: the server's day did not move";
            return;
        }
        note(fmt::format("a day passes after {} entries", entriesToday_));
        entriesToday_ = 0;
        shutToday_.clear();
        waitADay(game_, report_);
        prepareAndLeave(game_, report_);
    }

    void playEntered(const std::string& stage) {
        ++report_.entries;
        ++entriesToday_;
        const bool replay = hasCleared(stage);
        const bool retry = !replay && lastLost_ == stage;
        report_.replays += replay ? 1 : 0;
        report_.retries += retry ? 1 : 0;
        const int deathsBefore = report_.deaths;
        const bool won = playStage(game_, report_, !replay);
        note(fmt::format("{} {} level {} deaths {} frames {} attack {} defence {} life {} points {}", stage,
                         won ? "cleared" : "lost", profile().level(), report_.deaths - deathsBefore,
                         AnimationClock::frame(), profile().attack(), profile().defense(),
                         profile().totalHP(), profile().skillpoint));
        auto& [plays, wins] = record_[stage];
        ++plays;
        wins += won ? 1 : 0;
        if (won) {
            if (!replay)
                report_.cleared.push_back(stage);
            if (stage.starts_with("level"))
                report_.highestLevel = std::max(report_.highestLevel, std::stoi(stage.substr(5)));
            losses_ = 0;
            lastLost_.clear();
        } else {
            ++losses_;
            lastLost_ = stage;
        }
        backToVillage(game_);
        if (!won && !replay && ++lossesAt_[stage] >= kLossesAtAWall && profile().vip == 0 &&
            tickets() >= kVipPrice) {
            buyVip(game_);
            buyStarStones(game_, 0);
            note(fmt::format("bought VIP at {}: tickets {} star stones {}", stage, tickets(),
                             profile().bagsData->countOf(material::StarStone)));
        }
        prepareAndLeave(game_, report_);
    }

    void duel() {
        game_.press("pkbtn");
        game_.waitFor("renkuang0");
        game_.press(weakestRival(game_));
        game_.waitForWorld(Consts::PK_WORLD);
        const FightResult result = fight(game_, kMostFightFrames);
        report_.duelWon = result.outcome == Outcome::Cleared;
        note(fmt::format("duel {}", outcomeName(result.outcome)));
    }

    Harness& game_;
    const CampaignGoal& goal_;
    CampaignReport report_;
    int losses_ = 0;
    int entriesToday_ = 0;
    std::map<std::string, std::pair<int, int>> record_; ///< Plays and wins of each stage.
    std::map<std::string, int> lossesAt_;               ///< Losses on each stage not yet cleared.
    int tokenHunt_ = 0;
    std::set<std::string> shutToday_;
    std::string lastLost_;
    std::set<std::string> skipped_;
};

} // namespace

CampaignReport playCampaign(Harness& game, const CampaignGoal& goal) {
    if (goal.role < 0 || goal.role > 2)
        throw std::invalid_argument("the role is 0 to 2");
    if (Consts::hero)
        throw std::logic_error("the campaign begins with a new account");
    return Campaign(game, goal).play();
}

} // namespace iron::drive
