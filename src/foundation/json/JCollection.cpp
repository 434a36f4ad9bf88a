/*
 * Implements the JSON containers: an array over a vector of tokens, and an object that keeps its
 * members in insertion order beside an index from key to position. Parsing goes through
 * JToken::Parse and then checks the kind of the root. Writes replace a null pointer with a JNull
 * token, which is why reading, comparing and writing can follow children without testing them.
 * Teardown of both containers runs through one shared loop instead of nested destructors.
 */
#include "foundation/json/JToken.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NumberText.h"

#include <algorithm>
#include <stdexcept>

namespace foundation::json {

namespace {

// Gives null when the text holds another kind of root, as with "{}" read as a JArray. What
// JToken::Parse throws passes through.
template <class Container>
std::shared_ptr<Container> ParseAs(std::string_view text) {
    return std::dynamic_pointer_cast<Container>(JToken::Parse(text));
}

// Text that fails to parse and text with the wrong kind of root both end in def, which may itself
// be null.
template <class Container>
std::shared_ptr<Container> OptParseAs(std::string_view text, std::shared_ptr<Container> def) {
    try {
        if (auto parsed = ParseAs<Container>(text)) return parsed;
    } catch (const std::exception&) {
    }
    return def;
}

}  // namespace

// Walks the path one dot-separated segment at a time. With {"a":[5,7]}, "a.1" first finds the
// array, which then reads "1" as an index and gives 7; "a.1.x" meets a number with "x" still to go
// and gives a JNone named "x". A key that itself contains a dot cannot be reached this way. Errors
// of an array, such as a segment that is no integer, pass to the caller. The collection must be
// owned by a shared_ptr, or shared_from_this throws.
JTokenPtr JCollection::Get(std::string_view path) const {
    JTokenPtr current = std::const_pointer_cast<JToken>(shared_from_this());
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = path.find('.', start);
        std::string_view segment = path.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (dynamic_cast<const JCollection*>(current.get()) == nullptr) {
            return std::make_shared<JNone>(std::string(segment));
        }
        current = (*current)[segment];
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

std::string JCollection::ToString() const {
    JsonWriter writer;
    Write(writer);
    return writer.ToString();
}

// Frees a tree with a loop and a heap vector, so deep nesting does not use up the call stack. A
// collection held by nobody else hands its children to pending first; when token then goes out of
// scope, its destructor finds nothing left to descend into.
void JCollection::Dismantle(std::vector<JTokenPtr> pending) {
    while (!pending.empty()) {
        JTokenPtr token = std::move(pending.back());
        pending.pop_back();
        // Only a level that is freed now is taken apart; one still shared elsewhere stays whole.
        if (token.use_count() == 1) {
            if (auto* collection = dynamic_cast<JCollection*>(token.get())) {
                collection->TakeChildren(pending);
            }
        }
    }
}

JTokenPtr JCollection::OrNull(JTokenPtr token) {
    return token ? std::move(token) : std::make_shared<JNull>();
}

// ---- JArray ----

JArray::~JArray() { Dismantle(std::move(list)); }

// Clearing matters because the moved-from pointers are null, and the other methods expect real
// tokens in the list.
void JArray::TakeChildren(std::vector<JTokenPtr>& into) {
    for (JTokenPtr& child : list) into.push_back(std::move(child));
    list.clear();
}

std::shared_ptr<JArray> JArray::Parse(std::string_view text) { return ParseAs<JArray>(text); }
std::shared_ptr<JArray> JArray::OptParse(std::string_view text) {
    return OptParseAs<JArray>(text, std::make_shared<JArray>());
}
std::shared_ptr<JArray> JArray::OptParse(std::string_view text, std::shared_ptr<JArray> def) {
    return OptParseAs<JArray>(text, std::move(def));
}

void JArray::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw JIndexOutOfRangeException(*this, index);
}

JTokenPtr JArray::operator[](int index) const {
    CheckIndex(index);
    return list[static_cast<std::size_t>(index)];
}

void JArray::Set(int index, JTokenPtr token) {
    CheckIndex(index);
    list[static_cast<std::size_t>(index)] = OrNull(std::move(token));
}

// Lets an array stand in a path or be read by text key: "2" means index 2. Text that is no integer
// throws a type mismatch, and an integer outside the array throws the range exception.
JTokenPtr JArray::operator[](std::string_view key) const {
    auto index = NumberText::ReadInt(key);
    if (!index) throw Mismatch("Get[string]");
    return (*this)[*index];
}

void JArray::Set(std::string_view key, JTokenPtr token) {
    auto index = NumberText::ReadInt(key);
    if (!index) throw Mismatch("Set[string]");
    Set(*index, std::move(token));
}

void JArray::Add(JTokenPtr token) { list.push_back(OrNull(std::move(token))); }

// An index equal to Count is allowed and appends.
void JArray::Insert(int index, JTokenPtr token) {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    list.insert(list.begin() + index, OrNull(std::move(token)));
}

// Finds the first equal element. Stored children are tokens and not null pointers, so looking for
// a null pointer gives -1.
int JArray::IndexOf(const JTokenPtr& token) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (JToken::Equals(list[i], token)) return static_cast<int>(i);
    }
    return -1;
}

bool JArray::Remove(const JTokenPtr& token) {
    int index = IndexOf(token);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

void JArray::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    list.erase(list.begin() + index);
}

// The list is emptied before its old children are taken apart, so the array is already in its
// final state while they are being freed.
void JArray::Clear() { Dismantle(std::exchange(list, {})); }

void JArray::Write(JsonWriter& writer) const {
    writer.WriteArrayStart();
    for (const JTokenPtr& child : list) child->Write(writer);
    writer.WriteArrayEnd();
}

// ---- JObject ----

JObject::~JObject() {
    std::vector<JTokenPtr> children;
    TakeChildren(children);
    Dismantle(std::move(children));
}

void JObject::TakeChildren(std::vector<JTokenPtr>& into) {
    for (Member& member : members) into.push_back(std::move(member.second));
    members.clear();
    positions.clear();
}

// A copy of the pointers in member order: changing the vector leaves the object alone, but the
// tokens are shared with it.
std::vector<JTokenPtr> JObject::Children() const {
    std::vector<JTokenPtr> children;
    children.reserve(members.size());
    for (const Member& member : members) children.push_back(member.second);
    return children;
}

std::shared_ptr<JObject> JObject::Parse(std::string_view text) { return ParseAs<JObject>(text); }
std::shared_ptr<JObject> JObject::OptParse(std::string_view text) {
    return OptParseAs<JObject>(text, std::make_shared<JObject>());
}
std::shared_ptr<JObject> JObject::OptParse(std::string_view text, std::shared_ptr<JObject> def) {
    return OptParseAs<JObject>(text, std::move(def));
}

// A missing key gives a new JNone that carries the key, and nothing is added to the object.
JTokenPtr JObject::operator[](std::string_view key) const {
    auto found = positions.find(key);
    if (found == positions.end()) return std::make_shared<JNone>(std::string(key));
    return members[found->second].second;
}

// An existing key keeps its place in the order and only its token changes. The name is written
// into the token itself, so a token stored in two objects bears the name given last.
void JObject::Set(std::string_view key, JTokenPtr token) {
    token = OrNull(std::move(token));
    token->SetName(std::string(key));
    auto found = positions.find(key);
    if (found != positions.end()) {
        members[found->second].second = std::move(token);
        return;
    }
    // The size before the append is the index the new member is about to get, so this line has to
    // come first.
    positions.emplace(std::string(key), members.size());
    members.emplace_back(std::string(key), std::move(token));
}

// The number is used as a key, not as a position: index 3 looks up the member named "3".
JTokenPtr JObject::operator[](int index) const { return (*this)[std::to_string(index)]; }
void JObject::Set(int index, JTokenPtr token) { Set(std::to_string(index), std::move(token)); }

bool JObject::Remove(std::string_view key) {
    auto found = positions.find(key);
    if (found == positions.end()) return false;
    std::size_t at = found->second;
    positions.erase(found);
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(at));
    // Members behind the gap have moved down by one, so their positions must follow. With a, b, c
    // at 0, 1, 2, removing a leaves b at 0 and c at 1. This makes removal linear in the number of
    // members.
    for (auto& [name, position] : positions) {
        if (position > at) --position;
    }
    return true;
}

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(members.size());
    for (const Member& member : members) keys.push_back(member.first);
    return keys;
}

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    // Each member under the name it is stored under here, even when the same token is also
    // stored elsewhere under another name.
    for (const auto& [key, token] : members) {
        writer.WritePropertyName(key);
        token->Write(writer);
    }
    writer.WriteObjectEnd();
}

}  // namespace foundation::json
