#pragma once

#include "game/net/answers.h"
#include "platform/signal.h"
#include "platform/singleton.h"

namespace iron {

/// The game server's events, which are its gift codes. Answers and failures arrive as with `UserDataService`.
class EventsService : public Singleton<EventsService> {
public:
    static constexpr int EVENTS_TYPE_EXCHANGE = 1;

    Signal<const EventsServiceEvent&> EVENTS_SUCCESS;
    Signal<const EventsServiceEvent&> EVENTS_ERROR;

    /// `member` is the user name, "_" and the account id. Action 1 checks a code and action 2 claims it.
    /// A claim made again with the same `mark` is answered with the same goods, so that a lost answer can
    /// be asked for again.
    static void DoEvents(int type, int eventId, const std::string& code, const std::string& member,
                         int action, Reply<EventsServiceEvent> reply = {}, const std::string& mark = {});
};

} // namespace iron
