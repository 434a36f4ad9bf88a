/*
 * Builds small object graphs by hand and prints any graph as text that can be compared. Each
 * sample function fills a Graph, sets its root and moves it into a named Sample, and All gathers
 * them. Canonical walks from a root value and numbers nodes in the order it first meets them, so
 * two separately built graphs with the same content and sharing give the same text, whatever their
 * addresses. Library names, declared types and array shapes enter the text only when asked for.
 */
#include "engine/serial/NrbfSamples.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <bit>
#include <limits>
#include <unordered_map>

namespace nrbf_samples {

using namespace engine::nrbf;

namespace {

// Two library names, so that NestedAndNulls can mix classes from different libraries in one graph.
constexpr const char* kGame =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kOther = "Shop.Model, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";

// The runtime's list: a backing array, a count and a version.
ObjectPtr List(Graph& graph, const std::string& elementClass, std::vector<Value> items) {
    ObjectPtr list = graph.NewObject(
        fmt::format("System.Collections.Generic.List`1[[{}, {}]]", elementClass, kGame));
    // Taken before items is moved from below; afterwards its size could no longer be relied on.
    // Three items give _size 3 and _version 3.
    const auto size = static_cast<std::int32_t>(items.size());
    list->Add("_items", MemberType::Class(elementClass + "[]", kGame),
              graph.Adopt(std::make_shared<Array>(MemberType::Class(elementClass, kGame),
                                                  std::move(items))));
    list->Add("_size", size);
    list->Add("_version", size);
    return list;
}

Sample SharedAndCycles() {
    Graph graph;
    ObjectPtr manager = graph.NewObject("Framework.ModuleManager", kGame);
    ObjectPtr state = graph.NewObject("Shop.StateModel", kGame);
    ObjectPtr guide = graph.NewObject("Shop.GuideModel", kGame);
    ObjectPtr money = graph.NewObject("Framework.Property`1[[System.Int64]]", kGame);
    money->Add("Value", std::int64_t{1234567890123});
    state->Add("CurrentMoney", money);
    state->Add("TotleMoney", money);  // shared on two paths
    state->Add("Owner", manager);     // a cycle back to the root
    state->Add("Self", state);        // and one to itself
    guide->Add("Step", 3);
    guide->Add("Money", money);
    manager->Add("Version", "1.2.3");
    // state stands in the list twice, so sharing occurs within one array as well as between
    // members.
    manager->Add("modulelList", List(graph, "Framework.Module", {state, guide, state}));
    graph.SetRoot(manager);
    return {"shared-and-cycles", std::move(graph)};
}

// Nulls under class, string and object members, beside members whose value does not match the
// declared object type exactly. The two slots have the same class, library and member layout but
// different values.
Sample NestedAndNulls() {
    Graph graph;
    ObjectPtr room = graph.NewObject("Shop.ShopRoom", kGame);
    ObjectPtr shelf = graph.NewObject("Shop.Shelf", kGame);
    ObjectPtr slot = graph.NewObject("Shop.ShelfSlot", kOther);
    ObjectPtr slot2 = graph.NewObject("Shop.ShelfSlot", kOther);
    slot->Add("Id", 1);
    // A null says nothing about its type, so the member type is given outright.
    slot->Add("Element", MemberType::Class("Shop.Element", kGame), nullptr);
    slot->Add("Label", MemberType::String(), nullptr);
    slot2->Add("Id", 2);
    slot2->Add("Element", MemberType::Class("Shop.Element", kGame), nullptr);
    slot2->Add("Label", MemberType::String(), "top");
    shelf->Add("Left", slot);
    shelf->Add("Right", slot2);
    shelf->Add("Spare", MemberType::Object(), nullptr);
    shelf->Add("Boxed", MemberType::Object(), 7.5);  // a primitive in an object member
    shelf->Add("BoxedText", MemberType::Object(), "boxed");
    room->Add("Shelf", shelf);
    room->Add("Name", "Snack Shop 小吃店 🍩");
    room->Add("Again", "Snack Shop 小吃店 🍩");  // equal text, written once
    graph.SetRoot(room);
    return {"nested-and-nulls", std::move(graph)};
}

// One object with a member for each kind of simple value, mostly at the ends of its range, where a
// wrong width or a lost sign would change the result.
Sample AllPrimitives() {
    Graph graph;
    ObjectPtr values = graph.NewObject("Tests.Primitives", kGame);
    values->Add("bool", true);
    values->Add("boolFalse", false);
    values->Add("byte", std::uint8_t{200});
    values->Add("sbyte", std::int8_t{-100});
    // This character takes two bytes in UTF-8 and the next one three.
    values->Add("char", U'é');
    values->Add("charWide", U'中');
    values->Add("int16", std::int16_t{-32768});
    values->Add("uint16", std::uint16_t{65535});
    values->Add("int32", std::numeric_limits<std::int32_t>::min());
    values->Add("uint32", std::numeric_limits<std::uint32_t>::max());
    values->Add("int64", std::numeric_limits<std::int64_t>::min());
    values->Add("uint64", std::numeric_limits<std::uint64_t>::max());
    // 0.1 has no exact binary form, so a detour through rounded text could show up as different
    // bits.
    values->Add("single", 0.1f);
    values->Add("singleInf", -std::numeric_limits<float>::infinity());
    values->Add("double", 1e300);
    // The smallest positive double, a subnormal; flushing it to zero would lose it.
    values->Add("doubleSmall", 5e-324);
    values->Add("decimal", Decimal{"-12345678901234567890.125"});
    values->Add("dateTime", DateTime::FromTicks(638000000000000000, DateTimeKind::Local));
    values->Add("maxDate", DateTime::FromTicks(3155378975999999999, DateTimeKind::Unspecified));
    values->Add("timeSpan", TimeSpan{-36000000000});
    values->Add("empty", "");
    values->Add("escapes", std::string("quote\" backslash\\ tab\t nul\0 end", 30));
    graph.SetRoot(values);
    return {"all-primitives", std::move(graph)};
}

Sample Arrays() {
    Graph graph;
    ObjectPtr holder = graph.NewObject("Tests.Arrays", kGame);
    ObjectPtr item = graph.NewObject("Tests.Item", kGame);
    item->Add("n", 1);
    // Default values are null: 150 of them come before the single item and 149 after it, long runs
    // on both sides.
    std::vector<Value> manyNulls(300);
    manyNulls[150] = item;
    auto ints = graph.Adopt(Array::Primitives(PrimitiveType::Int32, {1, -2, 3}));
    holder->Add("ints", ints);
    // The same array under two names must come back as one node, not as two equal ones.
    holder->Add("sameInts", ints);
    holder->Add("bytes", graph.Adopt(Array::Primitives(PrimitiveType::Byte,
                                                       {std::uint8_t{0}, std::uint8_t{255}})));
    // -0.0 equals 0.0 under ==, so only a comparison of bits, as Printer makes, tells whether the
    // sign survived.
    holder->Add("doubles", graph.Adopt(Array::Primitives(PrimitiveType::Double, {0.5, -0.0})));
    holder->Add("empty", graph.Adopt(Array::Primitives(PrimitiveType::Int64, {})));
    // Holds a repeated string and two nulls in a row.
    holder->Add("strings", graph.Adopt(Array::Strings({"a", nullptr, nullptr, "a", "b"})));
    holder->Add(
        "objects",
        graph.Adopt(Array::Objects({item, nullptr, 5, "text", item, Decimal{"1.5"}, U'x'})));
    holder->Add("sparse", graph.Adopt(Array::Objects(std::move(manyNulls))));
    auto row0 = graph.Adopt(Array::Primitives(PrimitiveType::Int32, {1, 2}));
    auto row1 = graph.Adopt(Array::Primitives(PrimitiveType::Int32, {3}));
    // A jagged array is one-dimensional and its elements are arrays themselves: here rows of two
    // and one numbers with a null between them.
    holder->Add("jagged", MemberType::Object(),
                graph.Adopt(std::make_shared<Array>(
                    ArrayShape::Jagged, std::vector<std::int32_t>{3}, std::vector<std::int32_t>{},
                    MemberType::PrimitiveArray(PrimitiveType::Int32),
                    std::vector<Value>{row0, nullptr, row1})));
    // Two rows of three, stored flat with the last dimension running fastest: 1, 2, 3 is the first
    // row. The element count must be the product of the lengths, 2 * 3 = 6, since Rows reads that
    // many.
    holder->Add("grid", MemberType::Object(),
                graph.Adopt(std::make_shared<Array>(
                    ArrayShape::Rectangular, std::vector<std::int32_t>{2, 3},
                    std::vector<std::int32_t>{}, MemberType::Primitive(PrimitiveType::Int16),
                    std::vector<Value>{std::int16_t{1}, std::int16_t{2}, std::int16_t{3},
                                       std::int16_t{4}, std::int16_t{5}, std::int16_t{6}})));
    // Length 2 with lower bound 1; the elements vector itself still starts at 0.
    holder->Add(
        "items", MemberType::Object(),
        graph.Adopt(std::make_shared<Array>(
            ArrayShape::SingleOffset, std::vector<std::int32_t>{2}, std::vector<std::int32_t>{1},
            MemberType::Class("Tests.Item", kGame), std::vector<Value>{item, nullptr})));
    graph.SetRoot(holder);
    return {"arrays", std::move(graph)};
}

Sample StringRoot() {
    Graph graph;
    graph.SetRoot("just text");
    return {"string-root", std::move(graph)};
}

Sample ArrayRoot() {
    Graph graph;
    auto array = graph.Adopt(Array::Objects({}));
    // The array has to exist before it can be its own element, so it is made empty and filled
    // here.
    array->Elements() = {array, nullptr, "x"};  // holds itself
    graph.SetRoot(array);
    return {"array-root", std::move(graph)};
}

// Many objects of one class: a chain long enough to make recursion over it a problem.
Sample LongChain() {
    Graph graph;
    ObjectPtr head = graph.NewObject("Tests.Node", kGame);
    ObjectPtr node = head;
    // Each pass fills the current node and steps to a new, still empty one. After 2000 passes the
    // values 0 to 1999 are set and node is the 2001st, which is filled below and linked back to
    // head, closing the ring.
    for (int i = 0; i < 2000; ++i) {
        ObjectPtr next = graph.NewObject("Tests.Node", kGame);
        node->Add("value", i);
        node->Add("next", MemberType::Class("Tests.Node", kGame), next);
        node = next;
    }
    node->Add("value", -1);
    node->Add("next", MemberType::Class("Tests.Node", kGame), head);
    graph.SetRoot(head);
    return {"long-chain", std::move(graph)};
}

// Appends to one buffer: a long chain printed by concatenating returned strings is quadratic.
class Printer {
public:
    explicit Printer(bool withTypes) : withTypes_(withTypes) {}

    // Good for one call: the text is moved out, while the ids and the counter stay as they were.
    std::string Run(const Value& value) {
        Print(value);
        return std::move(out_);
    }

private:
    // Visit hands over the held value and overload resolution picks the printer for its type.
    // Objects and arrays come back here for their contents, so the call depth follows the nesting
    // of the graph.
    void Print(const Value& value) {
        value.Visit([this](const auto& held) { PrintHeld(held); });
    }

    void Quote(std::string_view text) {
        out_ += '"';
        for (unsigned char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20) {
                out_ += fmt::format("\\u{:04x}", c);
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }

    void TypeText(const MemberType& type) {
        Quote(fmt::format("{}:{}:{}:{}", static_cast<int>(type.kind),
                          static_cast<int>(type.primitive), type.className, type.libraryName));
    }

    void PrintHeld(std::monostate) { out_ += "null"; }
    // bool and char32_t are integral types too, but on an equal match a plain overload beats the
    // template further down, so they don't print as numbers.
    void PrintHeld(bool b) { out_ += b ? "true" : "false"; }
    // Encodes the character as UTF-8 and prints it like a string of one character. U+00E9 gives C3
    // A9, U+4E2D gives E4 B8 AD.
    void PrintHeld(char32_t c) {
        std::string text;
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
        Quote(text);
    }
    // Every finite float widens to double exactly, so no two different ones print alike.
    void PrintHeld(float f) { PrintHeld(static_cast<double>(f)); }
    void PrintHeld(double d) {
        // Prints the bit pattern as an integer, which keeps 0.0 (0) apart from -0.0
        // (9223372036854775808) and avoids decimal rounding.
        out_ += fmt::format("[\"f\", {}]", std::bit_cast<std::uint64_t>(d));
    }
    // The tag keeps the decimal 1.5 apart from the string "1.5".
    void PrintHeld(const Decimal& d) {
        out_ += "[\"d\", ";
        Quote(d.text);
        out_ += "]";
    }
    void PrintHeld(const DateTime& d) { out_ += fmt::format("{}", d.raw); }
    void PrintHeld(const TimeSpan& t) { out_ += fmt::format("{}", t.ticks); }
    void PrintHeld(const std::string& s) { Quote(s); }
    template <class T>
    requires std::is_integral_v<T>
    void PrintHeld(T n) { out_ += fmt::format("{}", n); }

    // Prints the reference when the node was seen before; otherwise numbers it and opens it.
    bool Open(const void* node) {
        // Stores the number the node is about to get; if the node is already known, nothing is
        // stored and the counter stays. Since this happens before the contents are printed, a node
        // that holds itself meets its own entry and ends in a reference.
        auto [it, added] = ids_.try_emplace(node, nextId_);
        if (!added) {
            out_ += fmt::format("{{\"$ref\": {}}}", it->second);
            return false;
        }
        // Leaves the brace open; the caller adds its fields and closes it.
        out_ += fmt::format("{{\"$id\": {}", nextId_++);
        return true;
    }

    void PrintHeld(const ObjectPtr& object) {
        if (!Open(object.get())) return;
        out_ += ", \"$type\": ";
        Quote(object->ClassName());
        if (withTypes_) {
            out_ += ", \"$library\": ";
            Quote(object->LibraryName());
        }
        // Members print as a list of pairs, such as ["Step", 3], so their order is part of the
        // comparison. With types on, each pair gains a third entry.
        out_ += ", \"members\": [";
        bool first = true;
        for (const Member& member : object->Members()) {
            out_ += first ? "[" : ", [";
            first = false;
            Quote(member.name);
            out_ += ", ";
            Print(member.value);
            if (withTypes_) {
                out_ += ", ";
                TypeText(member.type);
            }
            out_ += "]";
        }
        out_ += "]}";
    }

    void PrintHeld(const ArrayPtr& array) {
        if (!Open(array.get())) return;
        if (withTypes_) {
            out_ += fmt::format(
                ", \"$shape\": {}, \"$lengths\": \"{}\", \"$bounds\": \"{}\", \"$of\": ",
                static_cast<int>(array->Shape()), fmt::join(array->Lengths(), ","),
                fmt::join(array->LowerBounds(), ","));
            TypeText(array->ElementType());
        }
        out_ += ", \"items\": ";
        // Position in the flat element list, shared by all levels of Rows so that each row carries
        // on where the one before stopped.
        std::size_t next = 0;
        Rows(*array, array->Lengths(), 0, next);
        out_ += "}";
    }

    // Nested lists for the dimensions after the first; each row counts as a node.
    void Rows(const Array& array, const std::vector<std::int32_t>& lengths, std::size_t dimension,
              std::size_t& next) {
        // lengths must have at least one entry. For the 2 by 3 grid the outer call opens two rows,
        // and the inner calls move next from 0 to 3 and then to 6.
        out_ += "[";
        for (std::int32_t i = 0; i < lengths[dimension]; ++i) {
            out_ += i ? ", " : "";
            if (dimension + 1 == lengths.size()) {
                Print(array.Elements()[next++]);
            } else {
                // Rows use up numbers but are not entered in ids_, so no reference points at them.
                // If the grid is node 7, its rows are 8 and 9 and the next new node is 10.
                out_ += fmt::format("{{\"$id\": {}, \"items\": ", nextId_++);
                Rows(array, lengths, dimension + 1, next);
                out_ += "}";
            }
        }
        out_ += "]";
    }

    bool withTypes_;
    std::string out_;
    int nextId_ = 0;
    // Keyed by address, which works only while the nodes stay alive and in place for the whole
    // run.
    std::unordered_map<const void*, int> ids_;
};

}  // namespace

// Builds new graphs on each call, so a caller may change or move from them freely. The order is
// fixed, and a test that draws random numbers across the samples depends on it.
std::vector<Sample> All() {
    std::vector<Sample> samples;
    samples.push_back(SharedAndCycles());
    samples.push_back(NestedAndNulls());
    samples.push_back(AllPrimitives());
    samples.push_back(Arrays());
    samples.push_back(StringRoot());
    samples.push_back(ArrayRoot());
    samples.push_back(LongChain());
    return samples;
}

// A new Printer for each call starts the numbering at 0, which two texts need in order to match.
// Without types, graphs that differ only in library names, declared types or array bounds print
// the same.
std::string Canonical(const Value& root, bool withTypes) { return Printer(withTypes).Run(root); }

}  // namespace nrbf_samples
