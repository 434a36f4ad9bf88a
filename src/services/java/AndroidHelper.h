// One Java singleton: its class is found by name and the singleton taken from a static factory
// method once, in the constructor; then short calls reach its methods and fields. Nothing is
// caught: a missing class, method or field surfaces as the bridge's JavaError.
#pragma once

#include "services/java/JavaBridge.h"

#include <string>
#include <vector>

namespace services {

class AndroidHelper {
public:
    AndroidHelper(std::string packageName, std::string staticMethodName);

    const std::string& PackageName() const { return packageName_; }
    const std::string& StaticMethodName() const { return staticMethodName_; }
    const JavaObject& JavaClass() const { return javaClass_; }
    const JavaObject& JavaInstance() const { return javaInstance_; }

    void Invoke(const std::string& methodName, const JavaArgs& args = {});
    template <class T>
    T Invoke(const std::string& methodName, const JavaArgs& args = {}) {
        return JavaAs<T>(Call(methodName, args));
    }
    // Calls methodName with two arguments: its own name and a Java string array of values.
    void Invoke(const std::string& methodName, const std::vector<std::string>& values);

    void InvokeStatic(const std::string& methodName, const JavaArgs& args = {});
    template <class T>
    T InvokeStatic(const std::string& methodName, const JavaArgs& args = {}) {
        return JavaAs<T>(CallStatic(methodName, args));
    }

    template <class T>
    T Get(const std::string& fieldName) {
        return JavaAs<T>(Vm().GetField(javaInstance_, fieldName));
    }
    template <class T>
    void Set(const std::string& fieldName, T value) {
        Vm().SetField(javaInstance_, fieldName, JavaValue(std::move(value)));
    }
    template <class T>
    T GetStatic(const std::string& fieldName) {
        return JavaAs<T>(Vm().GetStatic(javaClass_, fieldName));
    }
    template <class T>
    void SetStatic(const std::string& fieldName, T value) {
        Vm().SetStatic(javaClass_, fieldName, JavaValue(std::move(value)));
    }

    // A Java String[] holding values.
    static JavaObject StringArray(const std::vector<std::string>& values);

private:
    static JavaVm& Vm();
    JavaValue Call(const std::string& methodName, const JavaArgs& args);
    JavaValue CallStatic(const std::string& methodName, const JavaArgs& args);

    std::string packageName_;
    std::string staticMethodName_;
    JavaObject javaClass_;
    JavaObject javaInstance_;
};

}  // namespace services
