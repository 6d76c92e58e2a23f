/*
 * Converts between property list XML and `Value` trees by recursion, with pugixml as the parser
 * and writer. Reading goes from `parsePropertyList` into `readValue`, which calls itself through
 * `readArray` and `readMap`; whatever does not fit throws `Malformed`, and that becomes the null
 * value at the top. Writing mirrors this with `writeValue`.
 */
#include "engine/platform/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage {
namespace {

// Bounds the recursion, so that a deeply nested file cannot exhaust the stack. The root has depth
// 0; depth 64 is still read and 65 is malformed.
constexpr int kDeepestNesting = 64;

// Thrown from any depth and caught in `parsePropertyList`, so the readers in between pass no
// errors along.
struct Malformed {};

Value readValue(pugi::xml_node element, int depth);

// Skips text and comments, beginning with `node` itself. The result is a null node when no element
// is left.
pugi::xml_node firstElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

ValueArray readArray(pugi::xml_node array, int depth) {
    ValueArray items;
    for (auto item = firstElement(array.first_child()); item; item = firstElement(item.next_sibling())) {
        items.push_back(readValue(item, depth));
    }
    return items;
}

// Each key takes the next element as its value. After a key without one, `readValue` gets a null
// node, whose empty name matches no type and is malformed. Of equal keys the last wins.
ValueMap readMap(pugi::xml_node dict, int depth) {
    ValueMap entries;
    for (const pugi::xml_node key : dict.children("key")) {
        entries[key.child_value()] = readValue(firstElement(key.next_sibling()), depth);
    }
    return entries;
}

Value readValue(pugi::xml_node element, int depth) {
    if (depth > kDeepestNesting) throw Malformed{};
    const std::string_view type = element.name();
    if (type == "string") return element.child_value();
    if (type == "integer") return Value(element.child_value()).asInt64();
    if (type == "real") return Value(element.child_value()).asDouble();
    if (type == "true" || type == "false") return type == "true";
    if (type == "array") return readArray(element, depth + 1);
    if (type == "dict") return readMap(element, depth + 1);
    throw Malformed{};
}

void writeValue(pugi::xml_node parent, const Value& value) {
    const auto leaf = [&](const char* type) { parent.append_child(type).text() = value.asString().c_str(); };
    switch (value.type()) {
        case Value::Type::boolean: parent.append_child(value.asBool() ? "true" : "false"); break;
        case Value::Type::integer: leaf("integer"); break;
        case Value::Type::real: leaf("real"); break;
        // The format has no null, so one is written as a string and reads back as text.
        case Value::Type::null:
        case Value::Type::text: leaf("string"); break;
        case Value::Type::array: {
            const pugi::xml_node array = parent.append_child("array");
            for (const Value& item : value.asArray()) writeValue(array, item);
            break;
        }
        case Value::Type::map: {
            pugi::xml_node dict = parent.append_child("dict");
            for (const auto& [key, entry] : value.asMap()) {
                dict.append_child("key").text() = key.c_str();
                writeValue(dict, entry);
            }
            break;
        }
    }
}

}  // namespace

Value loadPropertyList(std::string_view fileName) {
    const auto xml = files::read(fileName);
    if (!xml) return {};
    Value root = parsePropertyList(*xml);
    if (root.isNull()) reportBadAsset("file", fileName, "is not a property list");
    return root;
}

Value parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // Keeps blanks that are the whole content of an element, as in a string of two spaces, while
    // the indentation between elements is still dropped.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    try {
        // A missing "plist" element needs no check: pugixml passes null nodes along, and
        // `readValue` rejects the last.
        return readValue(firstElement(document.child("plist").first_child()), 0);
    } catch (const Malformed&) {
        return {};
    }
}

std::string writePropertyList(const Value& root) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeValue(plist, root);
    std::ostringstream xml;
    document.save(xml, "  ");
    return std::move(xml).str();
}

}  // namespace stage
