/*
 * Stores characters in the account's save object, sends that object to the game server, and keeps
 * the ticket balance in step with it. A save goes through queue to sendNextCommit; its answer
 * either starts the next commit or leads to retryCommit, so one request at most is out at a time.
 * Ticket changes circle between changeTickets and settleTickets until an answer comes. Saving
 * needs both a hero and a save object, and most answers are checked against the current account,
 * which may have changed meanwhile.
 */
#include "game/account/game_save_and_load.h"

#include "game/account/character_record.h"
#include "game/core/consts.h"
#include "game/core/tip_util.h"
#include "game/goods/base_goods.h"
#include "game/goods/package_data.h"
#include "game/hero/player_hero.h"
#include "game/net/base_business.h"
#include "game/net/server_timer_util.h"
#include "game/net/user_data_service.h"
#include "platform/analytics.h"
#include "platform/animation_clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "wire/save_text.h"

#include <algorithm>
#include <chrono>

namespace iron {

namespace {

constexpr std::string_view kTicketKey = "ticket";
/// Between tries of a save or a ticket change that got no answer.
constexpr double kRetrySeconds = 3;

/// A piece lasts through the UTC day of its expiry, by the server's calendar.
void removeExpiredEquipment() {
    using namespace std::chrono;
    const ServerTimerUtil& clock = Consts::sertimer();
    // The clock counts months from 0, while the calendar type counts from 1. A date that does not
    // exist fails ok() below, and then nothing is removed.
    const year_month_day date = year(clock.Year) / (clock.Month + 1) / clock.Day;
    if (!Consts::hero || !date.ok()) {
        return;
    }
    // Midnight at the start of the server's day, in milliseconds since 1970. Passing the present
    // time instead would take a piece away during its last day.
    const duration<double, std::milli> midnight = sys_days(date).time_since_epoch();
    if (Consts::hero->data.bagsData->removeExpired(midnight.count())) {
        Consts::hero->changeCloth();
    }
}

/// Ends the wait for a request. One that failed outright is reported like one that timed out, unless the
/// spinner's own time-out has done that already.
void endWait(bool answered) {
    // Has to be read before the spinner is hidden, since hiding it ends the wait.
    const bool stillWaiting = TipUtil::waittime > 0;
    TipUtil::HideWaitTip();
    if (!answered && stillWaiting) {
        TipUtil::getTip2(TipUtil::kTimeOutText);
    }
}

} // namespace

GameSaveAndLoad& GameSaveAndLoad::getInstance() {
    return lastingState<GameSaveAndLoad>();
}

bool GameSaveAndLoad::hasSave(std::string_view slotKey) const {
    return !saveOb.get(slotKey).isMissing();
}

void GameSaveAndLoad::gameSave() {
    gameSave(Consts::saveIndex);
}

void GameSaveAndLoad::gameSave(std::string_view slotKey) {
    // Without the account's save object, a commit would replace all its characters by this one.
    if (!Consts::hero || !saveOb.isObject()) {
        return;
    }
    // The number is looked up while the slot still holds its old record, which the new one
    // replaces below.
    RecordHead head{.role = Consts::role, .number = characterNumber(slotKey)};
    for (const SkillSlot slot : kSkillSlots) {
        head.skills[indexOf(slot)] = Consts::hero->skill(slot).level;
    }
    saveOb.set(slotKey, getSaveArray(head, Consts::hero->data));
    // The text is made here, with the account and zone of this moment, so later changes to the
    // save object or a new login do not alter a waiting commit.
    queue(
        {Consts::uid, Consts::uname, UserDataService::platform(), wire::getFakeData(saveOb, Random::next())});
}

int GameSaveAndLoad::characterNumber(std::string_view slotKey) {
    const auto numberIn = [this](std::string_view key) {
        return saveOb.get(key).at(record::kCharacterNumber).asInt();
    };
    // Outside a first save the slot's own number is kept. Otherwise the character gets the next
    // number after the highest in the account: with 3 and 7 in use, it is 8. Setting saveidaddok
    // makes later saves keep that number.
    if (!Consts::isSave || saveidaddok) {
        return numberIn(slotKey);
    }
    int highest = 0;
    for (const std::string_view key : kSaveSlots) {
        highest = std::max(highest, numberIn(key));
    }
    saveidaddok = true;
    Consts::saveid = addCounts(highest, 1);
    return Consts::saveid;
}

void GameSaveAndLoad::queue(Commit commit) {
    // Every commit holds the whole save object, so a newer one makes a waiting one for the same
    // account and zone needless.
    std::erase_if(waiting_, [&](const Commit& older) {
        return older.uid == commit.uid && older.platform == commit.platform;
    });
    waiting_.push_back(std::move(commit));
    // One commit at a time: an older save landing last would undo the newer one.
    if (!commitInFlight_ || std::exchange(retryWaiting_, false)) {
        commitRetry_.cancelCallbacks();
        sendNextCommit();
    }
}

void GameSaveAndLoad::sendNextCommit() {
    commitInFlight_ = !waiting_.empty();
    if (!commitInFlight_) {
        return;
    }
    Commit commit = std::move(waiting_.front());
    waiting_.pop_front();
    // The callback below moves `commit` away, and the order in which arguments are evaluated is
    // not fixed, so the request is filled from a copy.
    const Commit sent = commit;
    UserDataService::ToCommitUserData(
        sent.uid, sent.uname, sent.text, sent.platform,
        [this, commit = std::move(commit)](const std::optional<CommitAnswer>& answer) {
            if (answer && answer->Result == 1) {
                return sendNextCommit();
            }
            retryCommit(commit);
        });
}

/// A save that was not stored is sent again, unless a newer one of the same account and zone waits, which
/// holds all that it did. Another account's token could not store it.
void GameSaveAndLoad::retryCommit(Commit commit) {
    logWarning("The game server did not store a save; it is sent again.");
    const bool superseded = std::ranges::any_of(waiting_, [&](const Commit& newer) {
        return newer.uid == commit.uid && newer.platform == commit.platform;
    });
    if (superseded || commit.uid != Consts::uid) {
        return sendNextCommit();
    }
    // Goes back to the front, ahead of commits for other zones, so that the retry sends this one
    // first.
    waiting_.push_front(std::move(commit));
    retryWaiting_ = true;
    AnimationClock::delayCall(commitRetry_, kRetrySeconds, [this] {
        retryWaiting_ = false;
        sendNextCommit();
    });
}

bool GameSaveAndLoad::gameLoad(std::string_view slotKey) {
    const wire::Value stored = saveOb.get(slotKey);
    // Checked before anything is changed, so a refusal leaves the current hero and the balance as
    // they were.
    if (!isSoundRecord(stored)) {
        TipUtil::getTip2("角色存档已损坏，无法读取");
        return false;
    }
    setTicket(saveOb.get(kTicketKey).asInt());
    const RecordHead head = readRecordHead(stored);
    const auto hero = createPlayerHero(head.role);
    for (const SkillSlot slot : kSkillSlots) {
        hero->skill(slot).level = head.skills[indexOf(slot)];
    }
    readProfile(stored, hero->data);
    Consts::saveid = head.number;
    // Expiry is judged by the server's date, so the removal is tied to the clock's signal and not
    // done here.
    Consts::sertimer().COMPLETE.connect(*this, removeExpiredEquipment);
    return true;
}

void GameSaveAndLoad::setTicket(int balance) {
    // The balance is kept in the save object too: the next commit carries it, and gameLoad reads
    // it back from there.
    if (saveOb.isObject()) {
        saveOb.set(kTicketKey, balance);
    }
    ticket_ = balance;
}

void GameSaveAndLoad::setTicketFrom(int balance, std::uint64_t ask) {
    // If request 2 is answered before request 1, balanceTold_ is already 2 when the answer to 1
    // arrives, and that balance is ignored.
    if (ask >= balanceTold_) {
        balanceTold_ = ask;
        setTicket(balance);
    }
}

void GameSaveAndLoad::Gettictets() {
    TipUtil::getWaitTip();
    UserDataService::ToQueryTicket(Consts::uid, [this, uid = Consts::uid, ask = askBalance()](
                                                    const std::optional<TicketAnswer>& answer) {
        if (uid != Consts::uid) {
            return;
        }
        const bool read = answer && answer->Result == 1;
        endWait(read);
        if (read) {
            setTicketFrom(answer->Ticket, ask);
        }
    });
}

void GameSaveAndLoad::TicketsCommit(int amount, OnTickets onAnswer) {
    TipUtil::getWaitTip();
    // The mark is made once here and travels with the change, so each repeat carries the same one.
    changeTickets({amount, newRequestMark(), Consts::uid, "点券提交失败", std::move(onAnswer)});
}

void GameSaveAndLoad::TicketsMinus(int amount, OnTickets onAnswer) {
    TipUtil::getWaitTip();
    changeTickets({-amount, newRequestMark(), Consts::uid, "点券扣除失败", std::move(onAnswer)});
}

void GameSaveAndLoad::changeTickets(TicketChange change) {
    if (change.uid != Consts::uid) {
        return;
    }
    // A copy for the same reason as in sendNextCommit: the callback takes the original, and it
    // must carry the whole change in case it has to be asked again.
    const TicketChange sent = change;
    auto reply = [this, change = std::move(change)](const std::optional<TicketAnswer>& answer) {
        settleTickets(change, answer);
    };
    // The sign only chooses the request; the amount sent is not negative in either case.
    if (sent.change >= 0) {
        UserDataService::ToAddTicket(sent.uid, sent.change, sent.mark, std::move(reply));
    } else {
        UserDataService::ToMinusTicket(sent.uid, -sent.change, sent.mark, std::move(reply));
    }
}

void GameSaveAndLoad::settleTickets(TicketChange change, const std::optional<TicketAnswer>& answer) {
    if (change.uid != Consts::uid) {
        return;
    }
    if (!answer) {
        // Across all repeats the wait is ended once, so the player sees the time-out message at
        // most once and a later spinner is left alone.
        if (!std::exchange(change.waitEnded, true)) {
            endWait(false);
        }
        // The tickets may have moved: the same mark asks again, and is counted once.
        return AnimationClock::delayCall(*this, kRetrySeconds,
                                         [this, change = std::move(change)] { changeTickets(change); });
    }
    if (!change.waitEnded) {
        endWait(true);
    }
    const bool confirmed = answer->Result == 1;
    if (confirmed) {
        setTicket(addCounts(ticket_, change.change));
    } else {
        TipUtil::getTip2(change.refusal);
    }
    // Called last, so the callback already finds the new balance. An empty function would throw if
    // called, hence the test.
    if (change.onAnswer) {
        change.onAnswer(confirmed);
    }
}

void GameSaveAndLoad::statistic(const std::string& eventId, const std::string& label) {
    Analytics::record(eventId, label);
}

} // namespace iron
