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
    static void DoEvents(int type, int eventId, const std::string& code, const std::string& member,
                         int action, Reply<EventsServiceEvent> reply = {});
};

} // namespace iron
