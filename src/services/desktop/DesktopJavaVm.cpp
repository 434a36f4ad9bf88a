/*
 * Builds the table of Java classes a desktop answers for and implements the bridge's lookups over
 * it. The four Add functions fill the table through Define and Make, storing lambdas as methods
 * and constructors. A call finds the class by the object's className, then the method by name, and
 * runs the lambda; each failed lookup throws JavaError. Static fields live in the class's handle,
 * instance fields in the object itself. Native SDK requests such as login return at once and send
 * their result later as a message to a scene object.
 */
#include "services/desktop/DesktopJavaVm.h"

#include "services/core/Backends.h"
#include "services/core/MainThread.h"
#include "services/core/SDKSetting.h"
#include "services/notify/LocalNotify.h"
#include "services/platform/UrlHandler.h"
#include "services/sdk/SDKBase.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace services {

namespace {

// Returned by methods that have no result, and used for an intent argument the caller left out.
const JavaValue Null{};

// A missing argument reads as 0, and in TextArg as empty text, so a short call still works.
// Handlers that cannot do without an argument use args.at instead, which throws.
int IntArg(const JavaArgs& args, size_t i) { return i < args.size() ? JavaAs<int>(args[i]) : 0; }
std::string TextArg(const JavaArgs& args, size_t i) {
    return i < args.size() ? JavaAs<std::string>(args[i]) : std::string();
}

// The native SDK answers by message to the hidden object "SDKManager", on the main thread.
void Answer(std::string method, std::string json) {
    MainThread::ExecuteUpdate([method = std::move(method), json = std::move(json)] {
        // The target is looked up when the job runs, not when it is posted, so an object created
        // in between still gets the answer. With no such object the answer is dropped silently.
        if (engine::SceneObject* target =
                engine::Runtime::Current().World().Find(SDKGlobal::ManagerObjectName)) {
            target->SendMessage(method, {json});
        }
    });
}

void AddPlayer(DesktopJavaVm& vm) {
    auto& player = vm.Define(JavaPlayerClass);
    // One activity is made here and kept in the class's static field, so each read of
    // currentActivity gives the same object.
    player.handle->fields["currentActivity"] = vm.Make("android.app.Activity");

    auto& activity = vm.Define("android.app.Activity");
    activity.methods["startActivity"] = [](JavaInstance&, const JavaArgs& args) -> JavaValue {
        JavaObject intent = JavaAs<JavaObject>(args.at(0));
        if (!intent) throw JavaError("startActivity without an intent");
        JavaObject uri = JavaAs<JavaObject>(intent->fields["data"]);
        const std::string action = JavaAs<std::string>(intent->fields["action"]);
        // Only a VIEW intent that carries an address is handled. Its text, stored by Uri.parse,
        // goes to the game's own URL opener; any other action, or a VIEW without data, throws.
        if (action != "android.intent.action.VIEW" || !uri) {
            throw JavaError("no activity handles the intent " + action);
        }
        Backends::Current().Urls().Open(JavaAs<std::string>(uri->fields["text"]));
        return Null;
    };
    // vm is captured by reference because the lambda is stored in vm's own table and goes with it.
    // A shared_ptr captured here would make the table keep itself alive.
    activity.methods["getPackageManager"] = [&vm](JavaInstance&, const JavaArgs&) -> JavaValue {
        return vm.Make("android.content.pm.PackageManager");
    };

    auto& packages = vm.Define("android.content.pm.PackageManager");
    packages.methods["getInstalledPackages"] = [&vm](JavaInstance&, const JavaArgs&) -> JavaValue {
        // Only the game itself is installed on a desktop.
        JavaObject list = vm.Make("java.util.List");
        JavaObject info = vm.Make("android.content.pm.PackageInfo");
        auto setting = SDKSetting::Ins();
        // The one entry carries the game's own package name, or empty text when there is no
        // SDKSetting.
        info->fields["packageName"] = setting ? setting->PackageName : std::string();
        list->elements.push_back(info);
        return list;
    };
    auto& list = vm.Define("java.util.List");
    list.methods["size"] = [](JavaInstance& self, const JavaArgs&) -> JavaValue {
        return static_cast<int>(self.elements.size());
    };
    list.methods["get"] = [](JavaInstance& self, const JavaArgs& args) -> JavaValue {
        // The index is range-checked: with one package, get(0) returns it and get(1) throws
        // std::out_of_range.
        return self.elements.at(static_cast<size_t>(IntArg(args, 0)));
    };
    vm.Define("android.content.pm.PackageInfo");

    auto& intent = vm.Define("android.content.Intent");
    intent.handle->fields["ACTION_VIEW"] = std::string("android.intent.action.VIEW");
    // Takes the action, then the data. An intent built from ACTION_VIEW and a parsed address is
    // what startActivity accepts; one built with no arguments gets Null for both and is refused
    // there.
    intent.constructor = [&vm](const JavaArgs& args) -> JavaValue {
        JavaObject made = vm.Make("android.content.Intent");
        made->fields["action"] = args.size() > 0 ? args[0] : Null;
        made->fields["data"] = args.size() > 1 ? args[1] : Null;
        return made;
    };
    auto& uri = vm.Define("android.net.Uri");
    uri.staticMethods["parse"] = [&vm](const JavaArgs& args) -> JavaValue {
        JavaObject made = vm.Make("android.net.Uri");
        // The address is kept as given, without parsing or checking; startActivity reads this same
        // field back.
        made->fields["text"] = TextArg(args, 0);
        return made;
    };
}

void AddLanguage(DesktopJavaVm& vm) {
    auto& text = vm.Define("java.lang.String");
    // A Java string is represented by the C++ text itself, not by an object, so constructing one
    // from "abc" yields "abc" and JavaAs<std::string> can read it.
    text.constructor = [](const JavaArgs& args) -> JavaValue { return TextArg(args, 0); };
    auto& array = vm.Define("java.lang.reflect.Array");
    array.staticMethods["newInstance"] = [&vm](const JavaArgs& args) -> JavaValue {
        JavaObject element = JavaAs<JavaObject>(args.at(0));
        // The name is "[" plus the element class, so an array of java.lang.String is called
        // "[java.lang.String". No class of that name is defined here, so arrays are filled through
        // the static set below and not by calling methods on them.
        JavaObject made = vm.Make("[" + (element ? element->className : std::string("?")));
        made->elements.resize(static_cast<size_t>(IntArg(args, 1)));
        return made;
    };
    array.staticMethods["set"] = [](const JavaArgs& args) -> JavaValue {
        JavaObject target = JavaAs<JavaObject>(args.at(0));
        if (!target) throw JavaError("Array.set on null");
        // An array keeps the length it was made with: for length 2, indexes 0 and 1 are accepted
        // and 2 throws.
        target->elements.at(static_cast<size_t>(IntArg(args, 1))) = args.at(2);
        return Null;
    };
}

// Reminders are kept and logged; none reaches the desktop's own notifications.
void AddNotifications(DesktopJavaVm& vm) {
    auto& plugin = vm.Define(AndroidNotifyBridge::PluginClass);
    // Maps a reminder's id to its text. The lambdas share ownership of the map, and the class
    // handle's native slot holds it too, so it can be reached from the class as well.
    auto schedule = std::make_shared<std::map<int, std::string>>();
    plugin.handle->native = schedule;
    // Leaves the schedule as it is: pending reminders go only through CancelNotification.
    plugin.staticMethods["ClearAllNotifications"] = [](const JavaArgs&) -> JavaValue {
        engine::Log::Info("notifications: shown ones cleared");
        return Null;
    };
    plugin.staticMethods["CancelNotification"] = [schedule](const JavaArgs& args) -> JavaValue {
        // The id is the second argument, as in ScheduleNotification. Cancelling an id that was
        // never scheduled erases nothing and is still logged.
        schedule->erase(IntArg(args, 1));
        engine::Log::Info("notifications: reminder {} cancelled", IntArg(args, 1));
        return Null;
    };
    plugin.staticMethods["ScheduleNotification"] = [schedule](const JavaArgs& args) -> JavaValue {
        // Scheduling an id again replaces its text. The delay is only logged: no timer starts, so
        // an entry stays until it is cancelled or replaced.
        const int id = IntArg(args, 1);
        (*schedule)[id] = TextArg(args, 3);
        engine::Log::Info("notifications: reminder {} in {} s: {} / {} / {}", id, IntArg(args, 2),
                          TextArg(args, 3), TextArg(args, 4), TextArg(args, 5));
        return Null;
    };
}

// The maker's native SDK has no accounts or channels on a desktop: it starts, says so, and
// refuses logins.
void AddNativeSdk(DesktopJavaVm& vm) {
    auto& sdk = vm.Define(SDKGlobal::DefaultSDKPackageName);
    // Made once and captured, so each getInstance call returns the same object. It carries only
    // its class name; methods are looked up in the table at call time, so they can be added after
    // it is made.
    JavaObject instance = vm.Make(SDKGlobal::DefaultSDKPackageName);
    sdk.staticMethods["getInstance"] = [instance](const JavaArgs&) -> JavaValue {
        return instance;
    };
    // Builds a method that ignores its arguments, posts a fixed answer and returns Null. The two
    // pointers are kept, not the text, so pass string literals or others that outlive the table.
    auto answer = [](const char* method, const char* json) {
        return [method, json](JavaInstance&, const JavaArgs&) -> JavaValue {
            Answer(method, json);
            return Null;
        };
    };
    auto nothing = [](JavaInstance&, const JavaArgs&) -> JavaValue { return Null; };
    sdk.methods["init"] = answer("OnInit", R"({"code":"0"})");
    sdk.methods["checkUpdate"] = answer("OnCheckUpdate", R"({"code":"0"})");
    sdk.methods["login"] =
        answer("OnLogin", R"({"code":"1","reason":"there are no accounts on a desktop"})");
    sdk.methods["logout"] = answer("OnLogout", R"({"code":"0"})");
    sdk.methods["pushPlayerInfo"] = answer("OnPushPlayerInfo", R"({"code":"0"})");
    sdk.methods["exitGame"] = answer("OnExitGame", R"({"code":"0"})");
    sdk.methods["showFloatWindow"] = nothing;
    sdk.methods["hideFloatWindow"] = nothing;
    sdk.methods["getUserID"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
        return std::string();
    };
    sdk.methods["isSupport"] = [](JavaInstance&, const JavaArgs&) -> JavaValue { return false; };
    sdk.methods["getVersionCode"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
        return std::string("1.0.0");
    };
    sdk.methods["getDeviceID"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
        return Backends::Current().DeviceUniqueIdentifier();
    };
    sdk.methods["getChannelName"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
        return std::string("Desktop");
    };
    // One lambda body serves the four queries; the loop variable is only the key and is not
    // captured.
    for (const char* query : {"getNetworkID", "getChannelID", "getProvinceId", "getCityId"}) {
        sdk.methods[query] = [](JavaInstance&, const JavaArgs&) -> JavaValue { return 0; };
    }
}

}  // namespace

// The object is created on the heap before the Add functions run because their lambdas keep a
// reference to it; returning the shared_ptr does not move it.
std::shared_ptr<DesktopJavaVm> DesktopJavaVm::WithDesktopClasses() {
    auto vm = std::make_shared<DesktopJavaVm>();
    AddLanguage(*vm);
    AddPlayer(*vm);
    AddNotifications(*vm);
    AddNativeSdk(*vm);
    return vm;
}

// A second call with the same name returns the existing entry with its methods and static fields
// intact. References stay valid while more classes are added, since std::map does not move its
// entries; the Add functions rely on this when they hold several at once.
DesktopJavaVm::ClassDef& DesktopJavaVm::Define(const std::string& name) {
    ClassDef& def = classes_[name];
    if (!def.handle) {
        def.handle = std::make_shared<JavaInstance>();
        def.handle->className = name;
        def.handle->isClass = true;
    }
    return def;
}

// The name is not checked against the table. An object of an undefined class can hold fields, but
// calling a method on it throws in Find.
JavaObject DesktopJavaVm::Make(const std::string& className) {
    auto made = std::make_shared<JavaInstance>();
    made->className = className;
    return made;
}

DesktopJavaVm::ClassDef& DesktopJavaVm::Find(const std::string& name) {
    auto it = classes_.find(name);
    if (it == classes_.end()) throw JavaError("java.lang.ClassNotFoundException: " + name);
    return it->second;
}

JavaObject DesktopJavaVm::FindClass(const std::string& name) { return Find(name).handle; }

// A constructor may return any value, as java.lang.String does with plain text. A class without
// one gives an empty object and its arguments are ignored.
JavaValue DesktopJavaVm::New(const JavaObject& javaClass, const JavaArgs& args) {
    if (!javaClass) throw JavaError("new on a null class");
    ClassDef& def = Find(javaClass->className);
    if (def.constructor) return def.constructor(args);
    return Make(javaClass->className);
}

// The class is found again by className, so the handle serves only as a name here. Overloads do
// not exist: a method name maps to one function, which sorts out its own arguments.
JavaValue DesktopJavaVm::CallStatic(const JavaObject& javaClass, const std::string& method,
                                    const JavaArgs& args) {
    if (!javaClass) throw JavaError("static call " + method + " on a null class");
    ClassDef& def = Find(javaClass->className);
    auto it = def.staticMethods.find(method);
    if (it == def.staticMethods.end()) {
        throw JavaError("java.lang.NoSuchMethodError: " + javaClass->className + "." + method);
    }
    return it->second(args);
}

JavaValue DesktopJavaVm::Call(const JavaObject& object, const std::string& method,
                              const JavaArgs& args) {
    if (!object) throw JavaError("java.lang.NullPointerException: " + method);
    ClassDef& def = Find(object->className);
    auto it = def.methods.find(method);
    if (it == def.methods.end()) {
        throw JavaError("java.lang.NoSuchMethodError: " + object->className + "." + method);
    }
    // The object is passed as self because one function serves all instances of the class;
    // List.size, for example, counts self's elements.
    return it->second(*object, args);
}

// A field exists only once it has been written, so reading one that was never set throws, while
// SetField creates it.
JavaValue DesktopJavaVm::GetField(const JavaObject& object, const std::string& field) {
    if (!object) throw JavaError("java.lang.NullPointerException: " + field);
    auto it = object->fields.find(field);
    if (it == object->fields.end()) {
        throw JavaError("java.lang.NoSuchFieldError: " + object->className + "." + field);
    }
    return it->second;
}

void DesktopJavaVm::SetField(const JavaObject& object, const std::string& field, JavaValue value) {
    if (!object) throw JavaError("java.lang.NullPointerException: " + field);
    object->fields[field] = std::move(value);
}

JavaValue DesktopJavaVm::GetStatic(const JavaObject& javaClass, const std::string& field) {
    if (!javaClass) throw JavaError("static field " + field + " of a null class");
    // Reads from the handle in the table, which is where Define's callers and SetStatic put static
    // fields. An unknown class throws in Find, an unset field in GetField.
    return GetField(Find(javaClass->className).handle, field);
}

void DesktopJavaVm::SetStatic(const JavaObject& javaClass, const std::string& field,
                              JavaValue value) {
    if (!javaClass) throw JavaError("static field " + field + " of a null class");
    Find(javaClass->className).handle->fields[field] = std::move(value);
}

}  // namespace services
