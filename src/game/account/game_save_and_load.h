#pragma once

#include "game/net/answers.h"
#include "platform/lifetime.h"
#include "wire/value.h"

#include <array>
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
    /// Asks the server for the balance, behind the wait spinner.
    void Gettictets();
    /// Ask the server to add or to take tickets, behind the wait spinner. A refusal shows its own message.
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

    int characterNumber(std::string_view slotKey);
    void queue(Commit commit);
    void sendNextCommit();
    Reply<TicketAnswer> ticketReply(int change, const char* refusal, OnTickets onAnswer);

    int ticket_ = 0;
    bool commitInFlight_ = false;
    std::deque<Commit> waiting_; ///< At most one for each account and zone.
};

} // namespace iron
