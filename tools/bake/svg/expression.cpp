/*
 * Evaluates the small expressions written in braces inside a text and replaces them with their
 * results. A recursive-descent parser computes values as it reads, so no syntax tree is kept; a
 * choice that is not taken is still read through, with a flag that silences missing variables and
 * non-numbers. Variables form a chain of immutable bindings, and random numbers come from a seeded
 * generator, so equal inputs give equal output. Both entry points take the dice by value, so rolls
 * made here never advance the caller's dice. Errors in an expression are thrown as BakeError.
 */
#include "bake/svg/expression.h"

#include "bake/files.h"
#include "bake/svg/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace iron::bake {
namespace {

/// A number, a text, or a text that reads as a number and keeps its spelling ("007").
struct Value {
    std::optional<double> number;
    std::string spelling; ///< Empty for a number that was worked out.

    // Implicit on purpose of use: the comparisons and logical operators return a bool, which
    // arrives here as 1 or 0.
    Value(double value) : number(value) {}
    explicit Value(std::string_view text) : number(asNumber(text)), spelling(text) {}

    std::string text() const { return number && spelling.empty() ? formatNumber(*number) : spelling; }
    // A text that reads as a number is judged by its value, so '0' is false although its spelling
    // is not empty.
    bool truth() const { return number ? *number != 0 : !spelling.empty(); }
};

struct Function {
    std::size_t arguments;
    double (*call)(const double*);
};

// Multiplying by this turns degrees into radians and dividing turns them back, so expressions deal
// in degrees only.
constexpr double kDegree = std::numbers::pi / 180;

// The number beside each name is the exact count of values its function reads from the array, and
// call() checks it first. The clamp entry uses min and max because std::clamp is undefined when
// the bounds are reversed; here clamp(5, 10, 3) gives 3. The acos entry limits its input, since
// rounding can push a cosine slightly past 1 and yield NaN.
const std::map<std::string_view, Function> kFunctions = {
    {"sin", {1, [](const double* a) { return std::sin(a[0] * kDegree); }}},
    {"cos", {1, [](const double* a) { return std::cos(a[0] * kDegree); }}},
    {"atan", {2, [](const double* a) { return std::atan2(a[0], a[1]) / kDegree; }}},
    {"acos", {1, [](const double* a) { return std::acos(std::clamp(a[0], -1.0, 1.0)) / kDegree; }}},
    {"hypot", {2, [](const double* a) { return std::hypot(a[0], a[1]); }}},
    {"abs", {1, [](const double* a) { return std::abs(a[0]); }}},
    {"floor", {1, [](const double* a) { return std::floor(a[0]); }}},
    {"ceil", {1, [](const double* a) { return std::ceil(a[0]); }}},
    {"round", {1, [](const double* a) { return std::round(a[0]); }}},
    {"sqrt", {1, [](const double* a) { return std::sqrt(a[0]); }}},
    {"pow", {2, [](const double* a) { return std::pow(a[0], a[1]); }}},
    {"min", {2, [](const double* a) { return std::min(a[0], a[1]); }}},
    {"max", {2, [](const double* a) { return std::max(a[0], a[1]); }}},
    {"clamp", {3, [](const double* a) { return std::min(std::max(a[0], a[1]), a[2]); }}},
    {"mix", {3, [](const double* a) { return std::lerp(a[0], a[1], a[2]); }}},
};

bool isNameLetter(char c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Evaluates while it parses, one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables, Dice& dice)
        : text_(text), rest_(text), variables_(variables), dice_(dice) {}

    Value run() {
        Value value = choice();
        if (!trim(rest_).empty()) {
            fail(fmt::format("unexpected \"{}\"", trim(rest_)));
        }
        return value;
    }

private:
    using Level = Value (Evaluator::*)();

    [[noreturn]] void fail(std::string_view why) const {
        throw BakeError(fmt::format("{} in {{{}}}", why, text_));
    }

    // Consumes the token only if it comes next, but drops leading spaces either way, which later
    // steps such as operand() rely on. The token must not be empty.
    bool take(std::string_view token) {
        rest_ = trim(rest_);
        // A word token must end where the name ends, so "or" does not match the start of "orbit".
        const bool runsOn =
            isNameLetter(token[0]) && rest_.size() > token.size() && isNameLetter(rest_[token.size()]);
        if (!rest_.starts_with(token) || runsOn) {
            return false;
        }
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) {
            fail(fmt::format("\"{}\" is missing", token));
        }
    }

    // In a skipped branch a text counts as 0 instead of failing, because an unset variable there
    // has no real value.
    double number(const Value& value) const {
        if (!value.number && !skipping_) {
            fail(fmt::format("\"{}\" is not a number", value.text()));
        }
        return value.number.value_or(0);
    }

    /// The side of a choice that is not taken is parsed, but may name variables that are not set.
    Value branch(bool taken, Level level) {
        // Once skipping is on, nested branches keep it on even if their own side would be taken.
        const bool before = std::exchange(skipping_, skipping_ || !taken);
        Value value = (this->*level)();
        skipping_ = before;
        return value;
    }

    Value choice() {
        Value condition = either();
        if (!take("?")) {
            return condition;
        }
        // Both sides are always parsed so that the text after them can be read. A rand in the side
        // not taken therefore still advances the dice.
        const Value yes = branch(condition.truth(), &Evaluator::choice);
        expect(":");
        const Value no = branch(!condition.truth(), &Evaluator::choice);
        return condition.truth() ? yes : no;
    }

    Value either() {
        Value value = both();
        while (take("or")) {
            // The branch stands first because || would otherwise stop early and leave the right
            // side unread. The result is 1 or 0, whereas a value with no "or" after it passes
            // through unchanged.
            value = branch(!value.truth(), &Evaluator::both).truth() || value.truth();
        }
        return value;
    }

    Value both() {
        Value value = negation();
        while (take("and")) {
            value = branch(value.truth(), &Evaluator::negation).truth() && value.truth();
        }
        return value;
    }

    // Binds more loosely than comparisons, so "not a == b" negates the whole comparison.
    Value negation() { return take("not") ? Value(!negation().truth()) : comparison(); }

    Value comparison() {
        Value left = sum();
        // Called only after an operator has been consumed, since it parses the right side. Two
        // numbers compare by value, so '007' == 7 holds; otherwise the spellings are compared. NaN
        // is unordered, so only != is true for it.
        const auto order = [&]() -> std::partial_ordering {
            const Value right = sum();
            return left.number && right.number ? *left.number <=> *right.number
                                               : left.text() <=> right.text();
        };
        if (take("==")) {
            return std::is_eq(order());
        }
        if (take("!=")) {
            return std::is_neq(order());
        }
        // The longer operators are tried before "<" and ">", which would otherwise match their
        // first character and leave the "=" behind.
        if (take("<=") || take("le")) {
            return std::is_lteq(order());
        }
        if (take(">=") || take("ge")) {
            return std::is_gteq(order());
        }
        if (take("<") || take("lt")) {
            return std::is_lt(order());
        }
        return take(">") || take("gt") ? Value(std::is_gt(order())) : left;
    }

    Value sum() {
        Value value = product();
        while (true) {
            if (take("+")) {
                const Value right = product();
                // Adds two numbers but joins texts, working from the left: 1 + 2 + 'px' gives
                // "3px", while 'a' + 1 + 2 gives "a12".
                value = value.number && right.number ? Value(*value.number + *right.number)
                                                     : Value(value.text() + right.text());
            } else if (take("-")) {
                value = number(value) - number(product());
            } else {
                return value;
            }
        }
    }

    Value product() {
        Value value = operand();
        while (true) {
            if (take("*")) {
                value = number(value) * number(operand());
            } else if (take("/")) {
                value = number(value) / number(operand());
            } else if (take("%")) {
                // The divisor is parsed once and stored because the formula needs it twice. The
                // result takes the divisor's sign, unlike fmod: -1 % 3 is -1 - 3 * floor(-1 / 3) =
                // 2.
                const double divisor = number(operand());
                value = number(value) - divisor * std::floor(number(value) / divisor);
            } else {
                return value;
            }
        }
    }

    Value operand() {
        if (take("-")) {
            return -number(operand());
        }
        if (take("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            // Spaces after the opening quote are kept. Without a closing quote this takes the
            // whole rest, and expect() then reports the missing quote.
            Value text(takeFirst(std::min(rest_.find('\''), rest_.size())));
            expect("'");
            return text;
        }
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) {
            double value = 0;
            // Only the value is kept, so a bare 007 becomes 7, whereas '007' in quotes keeps its
            // zeros.
            takeFirst(std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr - rest_.data());
            return value;
        }
        const std::string_view name =
            takeFirst(std::ranges::find_if_not(rest_, isNameLetter) - rest_.begin());
        if (name.empty()) {
            fail("a value is missing");
        }
        return take("(") ? call(name) : variable(name);
    }

    std::string_view takeFirst(std::size_t count) {
        const std::string_view first = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return first;
    }

    Value variable(std::string_view name) const {
        const Variables::Binding* binding = variables_.find(name);
        if (!binding && !skipping_) {
            fail(fmt::format("no variable \"{}\"", name));
        }
        return binding ? Value(binding->value) : Value(0);
    }

    Value call(std::string_view name) {
        std::vector<Value> arguments;
        // Reads at least one argument, so empty parentheses fail with a missing value.
        do {
            arguments.push_back(choice());
        } while (take(","));
        expect(")");
        // Handled before the conversion to numbers because the options may be texts. The index is
        // rounded down and wraps both ways: pick(-1, 'a', 'b', 'c') gives (-1 % 3 + 3) % 3 = 2,
        // hence 'c'.
        if (name == "pick" && arguments.size() > 1) {
            const long count = std::ssize(arguments) - 1;
            return arguments[1 + (std::lround(std::floor(number(arguments[0]))) % count + count) % count];
        }
        std::vector<double> a;
        a.reserve(arguments.size());
        for (const Value& argument : arguments) {
            a.push_back(number(argument));
        }
        if (name == "rand" && a.size() == 2) {
            return dice_.between(a[0], a[1]);
        }
        if (name == "pad" && a.size() == 2) {
            // pad(7, 3) gives "007", which keeps its spelling but still works as the number 7 in
            // arithmetic.
            return Value(fmt::format("{:0{}}", std::lround(a[0]), std::clamp(std::lround(a[1]), 1L, 16L)));
        }
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end() || function->second.arguments != a.size()) {
            fail(fmt::format("no function \"{}\" of {} values", name, a.size()));
        }
        return function->second.call(a.data());
    }

    // text_ stays whole for error messages while rest_ shrinks as tokens are consumed. Both are
    // views, so the text must outlive the evaluator.
    std::string_view text_, rest_;
    const Variables& variables_;
    Dice& dice_;
    bool skipping_ = false;
};

} // namespace

void Variables::set(std::string_view name, std::string value) {
    // The new binding holds the earlier chain and goes in front of it; existing bindings are not
    // altered.
    latest_ = std::make_shared<const Binding>(Binding{std::string(name), std::move(value), *this});
}

void Variables::set(std::string_view name, double value) {
    set(name, formatNumber(value));
}

const Variables::Binding* Variables::find(std::string_view name) const {
    // Searches from the newest binding back, so a later set() hides an earlier one of the same
    // name. Returns null if there is none.
    const Binding* binding = latest_.get();
    while (binding && binding->name != name) {
        binding = binding->earlier.latest_.get();
    }
    return binding;
}

std::uint64_t Dice::next() { // SplitMix64
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

// Leaves this generator where it is, so the same state and salt always give the same child. The
// salt is scrambled before it is mixed in, which sets neighbouring salts far apart.
Dice Dice::fork(std::uint64_t salt) const {
    return Dice(Dice(state_ ^ Dice(salt).next()).next());
}

Dice Dice::fork(std::string_view salt) const {
    std::uint64_t sum = 0;
    for (const unsigned char c : salt) {
        // The order of characters counts: "ab" gives 97 * 257 + 98 = 25027 and "ba" gives 25283.
        // Long salts wrap around in 64 bits.
        sum = sum * 257 + c;
    }
    return fork(sum);
}

double Dice::between(double low, double high) {
    // The shift leaves 53 bits, as many as a double holds exactly, and the scaling turns them into
    // a fraction from 0 up to but not including 1.
    return low + (high - low) * std::ldexp(next() >> 11, -53);
}

bool holds(std::string_view condition, const Variables& variables, Dice dice) {
    return Evaluator(condition, variables, dice).run().truth();
}

// The expressions in one text share the same dice, so two rolls in it draw successive numbers.
std::string substitute(std::string_view text, const Variables& variables, Dice dice) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // The first closing brace ends the expression, even inside quotes.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) {
            throw BakeError(fmt::format("\"}}\" is missing in \"{}\"", text));
        }
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        const Value value = Evaluator(expression, variables, dice).run();
        // Division by zero passes through the evaluator as infinity or NaN and is stopped here,
        // before it can be written out.
        if (value.number && !std::isfinite(*value.number)) {
            throw BakeError(fmt::format("{{{}}} is not a finite number", expression));
        }
        result += text.substr(0, open);
        std::string spelled = value.text();
        // Two minus signs in a row would not read as a number, so they cancel out. With x = -5,
        // "10-{x}" becomes "10 5", where the space still separates the two numbers.
        if (result.ends_with('-') && value.number && spelled.starts_with('-')) { // "-{x}" of a negative x
            result.back() = ' ';
            spelled.erase(0, 1);
        }
        result += spelled;
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace iron::bake
