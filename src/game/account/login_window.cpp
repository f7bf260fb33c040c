/*
 * Takes a name and a password from the player, hands them to AccountService and shows why a try
 * failed. Two methods take turns: submit sets waiting_ and so blocks further tries, and ask clears
 * it, which is why a passwordNeeded signal has to end in ask. Nothing in the window reacts to a
 * completed login; whoever opened it listens to AccountService::status and removes it. During play
 * logInAgain has that part, and saves the game after a completed login.
 */
#include "game/account/login_window.h"

#include "game/account/game_save_and_load.h"
#include "game/assets/kit.h"
#include "game/core/consts.h"
#include "game/core/game_engine.h"
#include "platform/account_service.h"

namespace iron {
namespace {

constexpr Size kWindow{560, 400};
constexpr double kMiddle = kWindow.width / 2;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // A text of spaces alone has no first character to start from, and substr would throw on npos.
    // For "  ab " first is 2 and the last non-space is at 3, so the length is 3 - 2 + 1 = 2.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void logInAgain() {
    constexpr const char* kName = "relogin";
    // Without a hero there is nothing to save. The lookup by name keeps a second refusal from
    // stacking another window on the open one, so the window must bear kName.
    if (!Consts::hero || GameEngine::_instance->getChildByName(kName)) {
        return;
    }
    LoginWindow& window = *GameEngine::_instance->add<LoginWindow>(Consts::uname);
    window.name = kName;
    window.ask("登录已失效，请重新登录以保存进度");
    AccountService::passwordNeeded.connect(window,
                                           [&window](const std::string& reason) { window.ask(reason); });
    AccountService::status.connect(window, [&window](const AccountStatus& status) {
        window.removeFromParent(true);
        if (status.code == AccountStatus::kCompleted) {
            // A server restored from a backup may know the name under another id.
            Consts::uid = status.uid;
            GameSaveAndLoad::getInstance().gameSave();
        }
    });
}

} // namespace

void LoginWindow::reopenOnRefusedToken() {
    AccountService::tokenRefused.connect(*GameEngine::_instance, logInAgain);
}

LoginWindow::LoginWindow(const std::string& account) {
    const auto window = ui::window(*this, {.title = "账号登录", .size = kWindow}, AccountService::cancel);

    name_ = addField(*window, "账号", 72);
    name_->name = "loginname";
    name_->prompt = "请输入账号";
    name_->maxChars = 16;
    name_->setText(account);
    name_->touchable = account.empty();
    // password_ is still null here; the handler reads it through this when the signal comes, by
    // which time the field exists.
    name_->submitted.connect(*this, [this] { password_->focus(); });
    name_->tabbed.connect(*this, [this] { password_->focus(); });

    password_ = addField(*window, "密码", 144);
    password_->name = "loginpassword";
    password_->prompt = "至少6位";
    password_->masked = true;
    password_->submitted.connect(*this, [this] { submit(); });
    password_->tabbed.connect(*this, [this] { (name_->touchable ? name_ : password_)->focus(); });

    ui::label(*window, {.text = "输入未使用过的账号即自动注册，请牢记密码",
                        .at = {kMiddle, 226},
                        .size = 20,
                        .color = ui::colour::kFadedInk,
                        .centred = true});
    message_ = ui::label(*window, {.at = {kMiddle, 266},
                                   .box = {480, 32},
                                   .size = 22,
                                   .color = ui::colour::kDarkRed,
                                   .centred = true,
                                   .name = "loginmessage"});
    ui::button(
        *window,
        {.label = "登录", .at = {kMiddle, 326}, .texture = "btnredwide0000", .size = 28, .centred = true},
        [this] { submit(); });
}

Ptr<TextInput> LoginWindow::addField(Container& window, const char* caption, double y) {
    ui::label(window,
              {.text = caption, .at = {56, y}, .box = {76, 54}, .size = 28, .color = ui::colour::kInk});
    ui::inset(window, {142, y, 350, 54}, ui::Tone::Dark);
    auto field = window.add<TextInput>(
        318, 54, TextStyle{.size = 26, .color = ui::colour::kCream, .hAlign = HAlign::Left});
    // The inset runs from 142 to 492 and the field from 158 to 476, which leaves 16 on either side
    // of the text.
    field->moveTo({158, y});
    return field;
}

void LoginWindow::ask(const std::string& reason) {
    waiting_ = false;
    message_->text = reason;
    (name_->text().empty() ? name_ : password_)->focus();
}

void LoginWindow::submit() {
    // The password field's submitted signal and the button both lead here, so a second press
    // during a login is dropped.
    if (waiting_) {
        return;
    }
    const std::string account = trimmed(name_->text());
    if (account.empty() || password_->text().empty()) {
        return ask("请输入账号和密码");
    }
    waiting_ = true;
    message_->text = "正在登录…";
    // Only the name is trimmed; spaces in the password are passed on as typed.
    AccountService::submit(account, password_->text());
}

} // namespace iron
