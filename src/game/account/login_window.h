#pragma once

#include "platform/display.h"

namespace iron {

/// Asks for the name and password that `AccountService` needs. It belongs at the screen's corner.
class LoginWindow final : public Container {
public:
    LoginWindow();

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
