#include "game/net/events_service.h"

#include "game/net/base_business.h"

namespace iron {
namespace {

EventsServiceEvent readEvent(const wire::Json& json) {
    return {.ErrCode = wire::looseInt(json, "ErrCode"),
            .Data = wire::looseText(json, "Data"),
            .Message = wire::looseText(json, "Message")};
}

} // namespace

void EventsService::DoEvents(int type, int eventId, const std::string& code, const std::string& member,
                             int action, Reply<EventsServiceEvent> reply) {
    wire::Json body = {{"Id", eventId}};
    if (type == EVENTS_TYPE_EXCHANGE) {
        body["Data"] = wire::writeJson({{"Action", action}, {"Code", code}, {"Mid", member}});
    }
    doCommunicate("POST", "events", body, [=](const std::optional<std::string>& text) {
        auto event = text ? objectOf<readEvent>(*text) : std::nullopt;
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
