// The Java side on a desktop: a table of named classes with static and instance methods, fields
// and constructors, all in this process. Calling a class, method or field that the table does
// not have throws JavaError, as a phone would. Tests add classes of their own.
#pragma once

#include "services/java/JavaBridge.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace services {

class DesktopJavaVm : public JavaVm {
public:
    using StaticMethod = std::function<JavaValue(const JavaArgs& args)>;
    using Method = std::function<JavaValue(JavaInstance& self, const JavaArgs& args)>;
    struct ClassDef {
        std::function<JavaValue(const JavaArgs& args)> constructor;
        std::map<std::string, StaticMethod> staticMethods;
        std::map<std::string, Method> methods;
        JavaObject handle;  // holds the static fields
    };

    DesktopJavaVm() = default;
    // With the classes a desktop answers: the player and its activity, intents and addresses,
    // installed packages, the notification plug-in, the native SDK, strings and arrays.
    static std::shared_ptr<DesktopJavaVm> WithDesktopClasses();

    // Adds a class (or returns the one of that name) for its methods to be filled in.
    ClassDef& Define(const std::string& name);
    // A new object of a defined class.
    JavaObject Make(const std::string& className);

    JavaObject FindClass(const std::string& name) override;
    JavaValue New(const JavaObject& javaClass, const JavaArgs& args) override;
    JavaValue CallStatic(const JavaObject& javaClass, const std::string& method,
                         const JavaArgs& args) override;
    JavaValue Call(const JavaObject& object, const std::string& method,
                   const JavaArgs& args) override;
    JavaValue GetField(const JavaObject& object, const std::string& field) override;
    void SetField(const JavaObject& object, const std::string& field, JavaValue value) override;
    JavaValue GetStatic(const JavaObject& javaClass, const std::string& field) override;
    void SetStatic(const JavaObject& javaClass, const std::string& field, JavaValue value) override;

private:
    ClassDef& Find(const std::string& name);
    std::map<std::string, ClassDef> classes_;
};

}  // namespace services
