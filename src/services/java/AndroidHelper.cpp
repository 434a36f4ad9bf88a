/*
 * Forwards calls to one Java singleton through the JavaVm of the current backends, fetched anew
 * for each call, while the class and instance handles stay those taken at construction.
 */
#include "services/java/AndroidHelper.h"

#include "services/core/Backends.h"

namespace services {

AndroidHelper::AndroidHelper(std::string packageName, std::string staticMethodName)
    : packageName_(std::move(packageName)), staticMethodName_(std::move(staticMethodName)) {
    // Uses the member because the parameter has already been moved from. Despite its name it holds
    // the class name that FindClass looks up.
    javaClass_ = Vm().FindClass(packageName_);
    javaInstance_ = JavaAs<JavaObject>(Vm().CallStatic(javaClass_, staticMethodName_, {}));
}

JavaVm& AndroidHelper::Vm() { return Backends::Current().Java(); }

JavaValue AndroidHelper::Call(const std::string& methodName, const JavaArgs& args) {
    return Vm().Call(javaInstance_, methodName, args);
}

JavaValue AndroidHelper::CallStatic(const std::string& methodName, const JavaArgs& args) {
    return Vm().CallStatic(javaClass_, methodName, args);
}

void AndroidHelper::Invoke(const std::string& methodName, const JavaArgs& args) {
    Call(methodName, args);
}

void AndroidHelper::Invoke(const std::string& methodName, const std::vector<std::string>& values) {
    Call(methodName, {methodName, StringArray(values)});
}

void AndroidHelper::InvokeStatic(const std::string& methodName, const JavaArgs& args) {
    CallStatic(methodName, args);
}

// JavaVm has no call of its own for making arrays, so Java reflection does it: for {"a", "b"} it
// calls newInstance with length 2, then set at index 0 and 1. Sizes and indexes are cast because
// JavaValue holds int, not size_t.
JavaObject AndroidHelper::StringArray(const std::vector<std::string>& values) {
    JavaVm& vm = Vm();
    const JavaObject arrays = vm.FindClass("java.lang.reflect.Array");
    const JavaObject stringClass = vm.FindClass("java.lang.String");
    JavaObject array = JavaAs<JavaObject>(
        vm.CallStatic(arrays, "newInstance", {stringClass, static_cast<int>(values.size())}));
    for (size_t i = 0; i < values.size(); ++i) {
        JavaValue text = vm.New(stringClass, {values[i]});
        vm.CallStatic(arrays, "set", {array, static_cast<int>(i), text});
    }
    return array;
}

}  // namespace services
