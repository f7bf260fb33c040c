#pragma once

#include "platform/signal.h"

#include <string>

namespace iron {

struct AccountStatus {
    enum class Kind { Login, Logout };
    static constexpr int kCompleted = -1;
    static constexpr int kCancelled = -2;

    Kind kind = Kind::Login;
    int code = 0;
    std::string uid; ///< Of a completed login, like the name.
    std::string userName;
};

/// Logs the player in with the game server and gives the HTTP layer the token that proves it. The token is
/// remembered on the device, so the next start needs no typing. The login window itself is the game's.
class AccountService {
public:
    /// A login was completed or cancelled, or has ended.
    static inline Signal<const AccountStatus&> status;
    /// The login window should show, or go on showing, with this reason if there is one. It answers with
    /// `submit` or `cancel`, and closes at the next `status`.
    static inline Signal<const std::string&> passwordNeeded;
    /// The server no longer takes the token of a completed login.
    static inline Signal<> tokenRefused;

    /// Logins are remembered apart for each `serverKey`.
    static void init(std::string baseUrl, const std::string& serverKey);
    /// Takes up the remembered login, or else asks for a password.
    static void openLogin();
    /// An unused name registers.
    static void submit(const std::string& name, const std::string& password);
    static void cancel();
    /// Told the HTTP status of every answer of the game server.
    static void noteStatus(int httpStatus);
    /// Revokes and forgets the token, once the requests under way have been answered.
    static void endLogin();
    /// Only makes the next start ask for the password.
    static void forgetLogin();
    /// Reports nothing more. The login stays good, for the last save and for the next start.
    static void shutDown();
};

} // namespace iron
