// The Java side of the phone, as the game reaches it: handles to classes and objects, static and
// instance calls, constructors, and field reads and writes. Values are null, booleans, 32-bit
// integers, strings and object handles. A missing class, method or field throws JavaError.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace services {

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JavaInstance;
using JavaObject = std::shared_ptr<JavaInstance>;
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// A Java object (a class handle is an object too). Fields and array elements live here; a bridge
// may keep what it needs in native.
struct JavaInstance {
    std::string className;
    bool isClass = false;
    std::map<std::string, JavaValue> fields;
    std::vector<JavaValue> elements;  // for arrays
    std::shared_ptr<void> native;
};

// Reads a result as T (bool, int, std::string or JavaObject); JavaError on another type.
template <class T>
T JavaAs(const JavaValue& value) {
    if constexpr (std::is_same_v<T, JavaObject>) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
    }
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw JavaError("a Java result of another type than asked for");
}

class JavaVm {
public:
    virtual ~JavaVm() = default;
    virtual JavaObject FindClass(const std::string& name) = 0;
    virtual JavaValue New(const JavaObject& javaClass, const JavaArgs& args) = 0;
    virtual JavaValue CallStatic(const JavaObject& javaClass, const std::string& method,
                                 const JavaArgs& args) = 0;
    virtual JavaValue Call(const JavaObject& object, const std::string& method,
                           const JavaArgs& args) = 0;
    virtual JavaValue GetField(const JavaObject& object, const std::string& field) = 0;
    virtual void SetField(const JavaObject& object, const std::string& field, JavaValue value) = 0;
    virtual JavaValue GetStatic(const JavaObject& javaClass, const std::string& field) = 0;
    virtual void SetStatic(const JavaObject& javaClass, const std::string& field,
                           JavaValue value) = 0;
};

// The class of the engine's Java player, whose static field "currentActivity" is the activity.
inline constexpr const char* JavaPlayerClass = "com.snackshop.engine.GamePlayer";

}  // namespace services
