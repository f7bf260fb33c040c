/*
 * Settles a duel in one call and then shows the result for a while. showEnd() picks the outcome,
 * builds the picture, adds the rewards to the hero, reports a win to the ladder, saves, and only
 * then joins the arena. From there update() counts the frames until it removes the entity and
 * changes to the lobby.
 */
#include "game/pk/pk_end_entitydo.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/change_world.h"
#include "game/core/consts.h"
#include "game/goods/base_goods.h"
#include "game/hero/base_hero_entity.h"
#include "game/net/user_data_service.h"
#include "game/pk/pk_consts.h"
#include "game/pk/world_pk.h"
#include "game/pk/world_pk_panel.h"
#include "platform/random.h"

namespace iron {
namespace {

constexpr int kShownFrames = 100;

struct Outcome {
    int merit;
    int prestige;
    const char* text;
};

constexpr Outcome kWin{10, 10, "战功值+10,声望值+10"};
constexpr Outcome kEscape{5, 5, "被打败了但是成功逃跑,战功值+5,声望值+5"};
constexpr Outcome kCapture{1, 3, "被打败了并且被其俘虏,战功值+1,声望值+3"};

void reportWin(const HeroData& player) {
    // makeOpponent() stores its `userId` as the opponent's name, and that is what identifies the
    // beaten one here. The opponent must still be in PkConsts at this point.
    UserDataService::ToCommitPVPInfo(PkConsts::pkId1v1, Consts::uid, player.saveid, player.rankOb(),
                                     PkConsts::pk1v1Hero->data.name, WorldPKPanel::getInstance().topkuindex);
}

} // namespace

bool PKEndEntitydo::isDecided() {
    // No instance need exist before a duel has its result, which counts as undecided.
    return existing() && existing()->isdo_;
}

void PKEndEntitydo::showEnd(bool win) {
    // Set and tested in one step, so if both heroes fall, the first call decides and the second
    // pays nothing.
    if (std::exchange(isdo_, true))
        return;
    const Outcome& outcome = win ? kWin : Random::next() < 0.5 ? kEscape : kCapture;
    // Must come before the entity joins the world, since update() turns `rays_`, which is created
    // in here.
    build(win, outcome.text);

    HeroData& player = Consts::hero->data;
    int& bouts = win ? player.pk1Vs1Win : player.pk1Vs1Lost;
    bouts = addCounts(bouts, 1);
    player.pk1Vs1Score = addCounts(player.pk1Vs1Score, outcome.merit);
    player.prestige = addCounts(player.prestige, outcome.prestige);
    if (win)
        reportWin(player);
    // Saved after the counts have risen, so that the save includes the rewards.
    GameSaveAndLoad::getInstance().gameSave();
    WorldPK::getInstance().add(*this);
}

void PKEndEntitydo::build(bool win, const std::string& text) {
    touchable = false;
    ui::shade(*this, 0.7);
    const Point centre{Consts::viewWidth() / 2, Consts::viewHeight() / 2 - 50};
    rays_ = add<Image>("faguan0000");
    rays_->centrePivot();
    rays_->setScale(2.4);
    rays_->moveTo(centre);
    rays_->alpha = win ? 1 : 0.25;
    ui::picture(*this, {.texture = win ? "chenggong0000" : "shibai0000", .at = centre, .centred = true});

    const Point textCentre = centre + Point{0, 170};
    ui::picture(*this, {.texture = "tipkuang0000",
                        .at = textCentre,
                        .size = {720, 60},
                        .slices = Slices{60, 8, 60, 8},
                        .centred = true});
    ui::label(*this, {.text = text,
                      .at = textCentre,
                      .box = {640, 44},
                      .size = 30,
                      .color = ui::colour::kCream,
                      .outline = 2,
                      .centred = true});
}

void PKEndEntitydo::update() {
    rays_->rotation += 0.01;
    // The result stays for 100 updates, and the 101st leaves the arena.
    if (++time_ <= kShownFrames)
        return;
    world->remove(*this, true);
    ChangeWorld::change(Consts::PKPANLE_WORLD);
}

void PKEndEntitydo::removed() {
    // `isdo_` and `time_` are not reset anywhere, so the next duel relies on a new instance.
    exitInstance();
}

} // namespace iron
