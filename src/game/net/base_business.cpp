/*
 * Carries every request of `BaseBusiness` to the game server and hands back the decoded text. On
 * the way back the status goes to the account service and to the storage warning before the caller
 * hears anything. The file also makes the marks for requests that must count once, and warns when
 * the device itself cannot store. Both warnings hold back repeats, each with its own flag.
 */
#include "game/net/base_business.h"

#include "game/core/tip_util.h"
#include "game/net/net_settings.h"
#include "platform/account_service.h"
#include "platform/http.h"
#include "platform/log.h"
#include "wire/body.h"

#include <algorithm>
#include <cerrno>
#include <random>

namespace iron {
namespace {

// Must stay equal to the path that commits a save, or a stored save would no longer end a spell of
// failures.
constexpr std::string_view kSavePath = "commituserdatav2";
bool storageFailing = false;

/// Once for each spell of failures, which a stored save ends: every save in it would open the same box
/// again.
void noteStorage(std::string_view path, const HttpResult& result) {
    if (result.status != kServerCannotStore) {
        // Only a stored save clears the flag. After a 507, a successful ticket query leaves it
        // set, and a second 507 stays silent; once a save succeeds, the next 507 opens the box
        // again.
        storageFailing = storageFailing && !(result.ok && path == kSavePath);
        return;
    }
    if (std::exchange(storageFailing, true)) {
        return;
    }
    const bool full = result.body == "full";
    logError(full ? "the game server's disk is full: progress cannot be saved"
                  : "the game server's data folder cannot be written: progress cannot be saved");
    TipUtil::getTip2(full ? "服务器的磁盘已满，进度无法保存。请腾出磁盘空间后再继续游戏。"
                          : "服务器的存档文件夹无法写入，进度无法保存。请检查存档文件夹后再继续游戏。");
}

} // namespace

void reportDeviceStoreFailure(int error) {
    // Never cleared, so the player is told once in each run of the program, whatever the later
    // errors are.
    static bool told = false;
    if (std::exchange(told, true)) {
        return;
    }
    // A used-up quota and a file over the size limit count as a full disk too; any other error is
    // reported as a folder that cannot be written.
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    logError(full ? "the disk of the data folder is full: the login and open orders cannot be kept"
                  : "the data folder cannot be written: the login and open orders cannot be kept");
    TipUtil::getTip2(full ? "磁盘已满，登录信息和未完成的订单无法保存。请腾出磁盘空间。"
                          : "数据文件夹无法写入，登录信息和未完成的订单无法保存。请检查数据文件夹。");
}

std::string newRequestMark() {
    // Not from the game's random source: the server takes a repeated mark for a repeated request, and a
    // seed would repeat them.
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Ten characters out of 36 give about 3.7 × 10^15 marks, so a chance repeat is very unlikely.
    constexpr std::size_t kLength = 10;
    std::random_device random;
    std::string mark(kLength, ' ');
    std::ranges::generate(mark, [&] { return kAlphabet[random() % kAlphabet.size()]; });
    return mark;
}

void doCommunicate(const std::string& method, const std::string& path, const wire::Json& body,
                   Reply<std::string> reply) {
    HttpRequest request{.url = NetSettings::mainurl + path, .method = method};
    const std::string data = wire::encodeBody(wire::writeJson(body));
    // A GET carries its data after a "?", so its path must not have one already. Other methods
    // send the data as the body and may have a query in their path.
    if (method == "GET") {
        request.url += "?" + data;
    } else {
        request.body = data;
    }
    Http::send(std::move(request), [path, reply = std::move(reply)](const HttpResult& result) {
        AccountService::noteStatus(result.status);
        noteStorage(path, result);
        const auto text = result.ok ? wire::decodeBody(result.body) : std::nullopt;
        // Called without a check, so `reply` must hold a function. A failed request, undecodable
        // text and empty text all arrive as nothing.
        reply(text && !text->empty() ? text : std::nullopt);
    });
}

} // namespace iron
