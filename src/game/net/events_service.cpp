#include "game/net/events_service.h"

#include "game/net/base_business.h"

namespace iron {
namespace {

/// An answer without its error code is none: read as 0 it would be a success with no goods, and a claim
/// that the server granted would be given up.
std::optional<EventsServiceEvent> readEvent(const std::string& text) {
    const auto json = wire::parseJson(text);
    if (!json || !json->is_object() || !json->contains("ErrCode")) {
        return std::nullopt;
    }
    return EventsServiceEvent{.ErrCode = wire::looseInt(*json, "ErrCode"),
                              .Data = wire::looseText(*json, "Data"),
                              .Message = wire::looseText(*json, "Message")};
}

} // namespace

void EventsService::DoEvents(int type, int eventId, const std::string& code, const std::string& member,
                             int action, Reply<EventsServiceEvent> reply, const std::string& mark) {
    wire::Json body = {{"Id", eventId}};
    if (type == EVENTS_TYPE_EXCHANGE) {
        wire::Json data = {{"Action", action}, {"Code", code}, {"Mid", member}};
        if (!mark.empty()) {
            data["Mark"] = mark;
        }
        body["Data"] = wire::writeJson(data);
    }
    doCommunicate("POST", "events", body, [=](const std::optional<std::string>& text) {
        auto event = text ? readEvent(*text) : std::nullopt;
        if (event) {
            event->Id = eventId;
            event->Action = action;
            event->Type = type;
            (event->ErrCode == 0 ? getInstance().EVENTS_SUCCESS : getInstance().EVENTS_ERROR).emit(*event);
        }
        if (reply) {
            reply(event);
        }
    });
}

} // namespace iron
