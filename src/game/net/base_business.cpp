#include "game/net/base_business.h"

#include "game/net/net_settings.h"
#include "platform/account_service.h"
#include "platform/http.h"
#include "wire/body.h"

namespace iron {

void doCommunicate(const std::string& method, const std::string& path, const wire::Json& body,
                   Reply<std::string> reply) {
    HttpRequest request{.url = NetSettings::mainurl + path, .method = method};
    const std::string data = wire::encodeBody(wire::writeJson(body));
    if (method == "GET") {
        request.url += "?" + data;
    } else {
        request.body = data;
    }
    Http::send(std::move(request), [reply = std::move(reply)](const HttpResult& result) {
        AccountService::noteStatus(result.status);
        const auto text = wire::decodeBody(result.body);
        reply(text && !text->empty() ? text : std::nullopt);
    });
}

} // namespace iron
