// The design's own control logic: arithmetic over the current values of animations, which the
// compiler turns into the engine's when-functions.
//
//     page.when({"icon_deck"}, {route("width", choose(valueOf("icon_deck") > 0, 230, 260))});
#pragma once

#include <string>
#include <vector>

namespace design {

struct Expression {
    Expression(int constant);
    Expression(std::string cppCode, std::vector<std::string> namesRead);

    std::string code;
    std::vector<std::string> names;
};

Expression valueOf(const std::string& name);
Expression choose(const Expression& condition, const Expression& then, const Expression& otherwise);

Expression operator+(const Expression& left, const Expression& right);
Expression operator-(const Expression& left, const Expression& right);
Expression operator*(const Expression& left, const Expression& right);
Expression operator/(const Expression& left, int divisor);
Expression operator==(const Expression& left, const Expression& right);
Expression operator!=(const Expression& left, const Expression& right);
Expression operator<(const Expression& left, const Expression& right);
Expression operator>(const Expression& left, const Expression& right);
Expression operator&&(const Expression& left, const Expression& right);
Expression operator||(const Expression& left, const Expression& right);

// One step of a control: sends a value to an animation or a builtin when the condition holds.
struct Routing {
    Expression condition;
    std::string name;
    Expression value;
};

Routing route(const std::string& name, const Expression& value);
Routing routeIf(const Expression& condition, const std::string& name, const Expression& value);

} // namespace design
