#pragma once

#include "platform/display.h"

namespace iron {

/// Asks for the name and password that `AccountService` needs. It belongs at the screen's corner.
class LoginWindow final : public Container {
public:
    /// With an account given, the name cannot be changed.
    explicit LoginWindow(const std::string& account = {});

    /// From now on, a token refused during play opens the window over the game, whose saves would otherwise
    /// be lost unnoticed. The character is saved once the password is given.
    static void reopenOnRefusedToken();

    /// Gives the player the keys, with the reason why the last try failed, if any.
    void ask(const std::string& reason);

private:
    Ptr<TextInput> addField(Container& window, const char* caption, double y);
    void submit();

    Ptr<TextInput> name_;
    Ptr<TextInput> password_;
    Ptr<TextField> message_;
    bool waiting_ = false;
};

} // namespace iron
