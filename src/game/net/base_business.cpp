#include "game/net/base_business.h"

#include "game/net/net_settings.h"
#include "platform/http.h"
#include "wire/body.h"

namespace iron {

void BaseBusiness::Communicate(Reply<std::string> reply) const {
    HttpRequest request{.url = NetSettings::mainurl + path_, .method = method_};
    const std::string data = wire::encodeBody(wire::writeJson(body_));
    if (method_ == "GET") {
        request.url += "?" + data;
    } else {
        request.body = data;
    }
    Http::send(std::move(request), [reply = std::move(reply)](const HttpResult& result) {
        const auto text = wire::decodeBody(result.body);
        reply(text && !text->empty() ? text : std::nullopt);
    });
}

} // namespace iron
