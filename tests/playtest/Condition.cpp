/*
 * Decides whether a field of the running game meets the words of a script line, and writes fields
 * as JSON. The driver supplies a field as a variant that may be nothing, a number, a text or a
 * list. holds() reads it once and hands it to meets(), which compares it either as an amount or as
 * a set of texts. require() turns a failed check into a Failure that quotes the field.
 */
#include "tests/playtest/Condition.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"

namespace playtest {
namespace {

using List = std::vector<std::string>;

// Serves as the visitor for a field's value, with one overload for each kind it can hold.
struct JsonWriter : rapidjson::Writer<rapidjson::StringBuffer> {
    using Writer::Writer;

    void operator()(std::monostate) { Null(); }
    void operator()(std::int64_t number) { Int64(number); }
    void operator()(const std::string& text) { String(text.c_str()); }
    void operator()(const List& list) {
        StartArray();
        for (const std::string& item : list) String(item.c_str());
        EndArray();
    }
};

// Puts the kinds on one footing, so that a number compares as its digits. The value must not be
// the empty variant, which holds() rules out beforehand.
List itemsOf(const FieldValue& value) {
    if (const auto* list = std::get_if<List>(&value)) return *list;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {std::to_string(*number)};
    return {std::get<std::string>(value)};
}

double amountOf(const FieldValue& value) {
    // A list counts as its length, so "panels > 1" asks for at least two panels.
    if (const auto* list = std::get_if<List>(&value)) return static_cast<double>(list->size());
    if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<double>(*number);
    throw Failure("a text cannot be compared with a number");
}

// `args` from `at` on: [not] followed by VALUE, "has" PART, "empty", or a comparison and a number.
bool meets(const FieldValue& value, bool takesKeys, const Args& args, std::size_t at) {
    const std::string& word = args.text(at);
    // A keyword in last place is an ordinary value: "texts not" looks for the text "not".
    const bool moreFollows = at + 1 < args.size();
    if (moreFollows) {
        if (word == "not") return !meets(value, takesKeys, args, at + 1);
        if (word == "<") return amountOf(value) < args.number(at + 1);
        if (word == ">") return amountOf(value) > args.number(at + 1);
        if (word == "<=") return amountOf(value) <= args.number(at + 1);
        if (word == ">=") return amountOf(value) >= args.number(at + 1);
        if (word == "=") return amountOf(value) == args.number(at + 1);
    } else if (word == "empty") {
        // Holds for a list without items as well as for an empty text.
        return std::ranges::all_of(itemsOf(value), [](const std::string& item) { return item.empty(); });
    }

    const bool partly = word == "has" && moreFollows;
    // Takes the remaining words together, so a wanted text may contain spaces.
    const std::string wanted = args.rest(partly ? at + 1 : at);
    const std::string translated = takesKeys ? textOrKey(wanted) : wanted;
    const auto matches = [partly](const std::string& item, const std::string& text) {
        return partly ? item.find(text) != std::string::npos : item == text;
    };
    // Either the words as written or their translation may match, and one matching item is enough.
    return std::ranges::any_of(
        itemsOf(value), [&](const std::string& item) { return matches(item, wanted) || matches(item, translated); });
}

}  // namespace

std::string toJson(Driver& driver, const List& fields) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    for (const std::string& name : fields) {
        writer.Key(name.c_str());
        std::visit(writer, driver.field(name));
    }
    writer.EndObject();
    return buffer.GetString();
}

bool Condition::holds(Driver& driver) const {
    const std::string& name = args.text(at);
    const FieldValue value = driver.field(name);
    return !std::holds_alternative<std::monostate>(value) && meets(value, name == "texts", args, at + 1);
}

void Condition::require(Driver& driver) const {
    // A failed "cash >= 100" reads, for example, found {"cash":0}.
    if (!holds(driver)) throw Failure("found " + toJson(driver, {args.text(at)}));
}

}  // namespace playtest
