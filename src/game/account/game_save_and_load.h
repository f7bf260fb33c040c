#pragma once

#include "game/net/answers.h"
#include "platform/lifetime.h"
#include "wire/value.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace iron {

inline constexpr std::array<std::string_view, 4> kSaveSlots{"save1", "save2", "save3", "save4"};

/// The save manager: the account's save object, and the local copy of the ticket balance, which only the
/// game server changes.
class GameSaveAndLoad : private Owner {
public:
    /// Told once whether the server confirmed the change, and only the caller that asked for it. The answer
    /// can come after a screen has closed, so hold what it touches weakly. It is not told at all once
    /// another account has logged in.
    using OnTickets = std::function<void(bool confirmed)>;

    static GameSaveAndLoad& getInstance();

    /// Missing until the start screen sets it after the login.
    wire::Value saveOb;
    /// A new character has been given its number since the main menu was last shown.
    bool saveidaddok = false;

    [[nodiscard]] bool hasSave(std::string_view slotKey) const;
    /// Stores the running character under the key and sends the whole save object, without waiting.
    /// Does nothing without a hero.
    void gameSave(std::string_view slotKey);
    /// The same under `Consts::saveIndex`.
    void gameSave();
    /// Makes the character of that slot the player's hero. A damaged record is refused with a message box
    /// and stays as it is.
    [[nodiscard]] bool gameLoad(std::string_view slotKey);
    /// Whether a save is still on its way.
    [[nodiscard]] bool isSaving() const { return commitInFlight_; }

    [[nodiscard]] int ticket() const { return ticket_; }
    void setTicket(int balance);
    /// Numbers a request whose answer tells the whole balance. Answers can arrive in another order than
    /// their requests, and an older balance arriving last must not undo a newer one.
    [[nodiscard]] std::uint64_t askBalance() { return ++balanceAsks_; }
    /// Sets the balance told in the answer to that request, unless a later request's answer has already.
    void setTicketFrom(int balance, std::uint64_t ask);
    /// Asks the server for the balance, behind the wait spinner.
    void Gettictets();
    /// Ask the server to add or to take tickets, behind the wait spinner. A refusal shows its own message.
    /// A request that gets no answer is asked again under the same mark, which the server counts once,
    /// until one comes: the tickets may have moved already. The spinner ends at the first failure.
    void TicketsCommit(int amount, OnTickets onAnswer = {});
    void TicketsMinus(int amount, OnTickets onAnswer = {});

    /// Records a usage-analytics event.
    static void statistic(const std::string& eventId, const std::string& label);

private:
    /// A save text with the account and zone that it was made for.
    struct Commit {
        std::string uid;
        std::string uname;
        std::string platform;
        std::string text;
    };

    /// One change of the balance, with the mark that makes asking again safe.
    struct TicketChange {
        int change = 0;
        std::string mark;
        std::string uid;
        const char* refusal = "";
        OnTickets onAnswer;
        bool waitEnded = false;
    };

    int characterNumber(std::string_view slotKey);
    void queue(Commit commit);
    void sendNextCommit();
    void retryCommit(Commit commit);
    void changeTickets(TicketChange change);
    void settleTickets(TicketChange change, const std::optional<TicketAnswer>& answer);

    int ticket_ = 0;
    std::uint64_t balanceAsks_ = 0;
    std::uint64_t balanceTold_ = 0;
    bool commitInFlight_ = false;
    /// Holds the wait before a save that failed is sent again; a newer save goes at once instead.
    Owner commitRetry_;
    bool retryWaiting_ = false;
    std::deque<Commit> waiting_; ///< At most one for each account and zone.
};

} // namespace iron
