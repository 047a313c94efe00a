/*
 * Builds C++ source text rather than computing anything: an expression holds a piece of code and
 * the names of the values that code reads. The operators splice the code of their operands
 * together and carry the names along, so the outermost expression lists everything it depends on.
 * Its condition and value then go into a routing.
 */
#include "tools/design_compiler/control.h"

#include <utility>

namespace design {
namespace {

// Names are appended without removing duplicates: adding a value to itself lists its name twice.
Expression join(const Expression& left, const char* symbol, const Expression& right) {
    std::vector<std::string> names = left.names;
    names.insert(names.end(), right.names.begin(), right.names.end());
    return {left.code + symbol + right.code, std::move(names)};
}

// Every result is a number, so that any may be the operand of any other.
Expression asNumber(Expression expression) {
    // The cast's parentheses also keep the grouping when the text is spliced into a larger one: (a
    // + b) * 2 becomes static_cast<i32>(static_cast<i32>(a + b) * (2)).
    expression.code = "static_cast<i32>(" + expression.code + ")";
    return expression;
}

Expression binary(const Expression& left, const char* symbol, const Expression& right) {
    return asNumber(join(left, symbol, right));
}

} // namespace

// The parentheses keep a negative constant in one piece, so subtracting -3 gives "- (-3)".
Expression::Expression(int constant) : code("(" + std::to_string(constant) + ")") {}

Expression::Expression(std::string cppCode, std::vector<std::string> namesRead)
    : code(std::move(cppCode)), names(std::move(namesRead)) {}

Expression valueOf(const std::string& name) {
    return {"gfxGetCurValueByName(L\"" + name + "\")", {name}};
}

Expression choose(const Expression& condition, const Expression& then,
                  const Expression& otherwise) {
    // The names of both branches are kept, whichever one is taken at run time.
    return asNumber(join(join(condition, " != 0 ? ", then), " : ", otherwise));
}

Expression operator+(const Expression& left, const Expression& right) {
    return binary(left, " + ", right);
}
Expression operator-(const Expression& left, const Expression& right) {
    return binary(left, " - ", right);
}
Expression operator*(const Expression& left, const Expression& right) {
    return binary(left, " * ", right);
}
Expression operator/(const Expression& left, int divisor) { return binary(left, " / ", divisor); }
Expression operator==(const Expression& left, const Expression& right) {
    return binary(left, " == ", right);
}
Expression operator!=(const Expression& left, const Expression& right) {
    return binary(left, " != ", right);
}
Expression operator<(const Expression& left, const Expression& right) {
    return binary(left, " < ", right);
}
Expression operator>(const Expression& left, const Expression& right) {
    return binary(left, " > ", right);
}
Expression operator&&(const Expression& left, const Expression& right) {
    // Comparing the right side with 0 makes the result 0 or 1, so 5 && 7 gives 1. The right side
    // is evaluated only if the left is not 0.
    return choose(left, right != 0, 0);
}
Expression operator||(const Expression& left, const Expression& right) {
    return choose(left, 1, right != 0);
}

// The constant condition 1 always holds and reads no names.
Routing route(const std::string& name, const Expression& value) { return {1, name, value}; }

Routing routeIf(const Expression& condition, const std::string& name, const Expression& value) {
    return {condition, name, value};
}

} // namespace design
