/*
 * Keeps one notification component per runtime and passes its reminders to the Android plug-in.
 * Registered reminders wait in the bridge's list until a commit, explicit or on quit, schedules
 * them with their list positions as ids. The commit stores only the count, which is enough for the
 * next start to rebuild the ids and cancel them.
 */
#include "services/notify/LocalNotify.h"

#include "services/core/Backends.h"

#include "framework/save/PreferenceStore.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/types/Fields.h"

#include <charconv>

namespace services {

namespace {

struct Current {
    engine::Ref<LocalNotify> notify;
};

// Text that does not start with a number, or one too large for int, leaves count at 0, so nothing
// is cancelled.
int StoredCount() {
    const std::string text =
        framework::PreferenceStore::Current().GetString(AndroidNotifyBridge::CountKey, "0");
    int count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

}  // namespace

AndroidNotifyBridge::AndroidNotifyBridge() {
    JavaVm& vm = Backends::Current().Java();
    pluginClass = vm.FindClass(PluginClass);
    activity = JavaAs<JavaObject>(vm.GetStatic(vm.FindClass(JavaPlayerClass), "currentActivity"));
}

void AndroidNotifyBridge::ClearAllNotifications() {
    Backends::Current().Java().CallStatic(pluginClass, "ClearAllNotifications", {activity});
}

void AndroidNotifyBridge::CancelAllNotifications() {
    JavaVm& vm = Backends::Current().Java();
    // Relies on ids running from 0 without gaps, as SetScheduleNotification assigns them: a stored
    // count of 3 cancels 0, 1 and 2.
    const int count = StoredCount();
    for (int id = 0; id < count; ++id)
        vm.CallStatic(pluginClass, "CancelNotification", {activity, id});
}

void AndroidNotifyBridge::RegisterScheduleNotification(int delaySeconds, const std::string& content,
                                                       const std::string& title,
                                                       const std::string& ticker) {
    // The order changes here: the method takes content before title, the struct title before
    // content. All are strings, so the compiler would not notice a swap.
    scheduleNotifications.emplace_back(delaySeconds, title, content, ticker);
}

void AndroidNotifyBridge::SetScheduleNotification() {
    // After an explicit commit the list is empty, and the commit on quit ends here. Without this
    // return it would store a count of 0, and the next start would cancel nothing.
    if (scheduleNotifications.empty()) return;
    JavaVm& vm = Backends::Current().Java();
    for (size_t i = 0; i < scheduleNotifications.size(); ++i) {
        const AndroidNotifyContent& n = scheduleNotifications[i];
        vm.CallStatic(
            pluginClass, "ScheduleNotification",
            {activity, static_cast<int>(i), n.delaySeconds, n.title, n.content, n.ticker});
    }
    framework::PreferenceStore::Current().SetString(CountKey,
                                                    std::to_string(scheduleNotifications.size()));
    scheduleNotifications.clear();
}

void EditorNotifyBridge::ClearAllNotifications() { engine::Log::Info("Clear All Notifications"); }
void EditorNotifyBridge::CancelAllNotifications() { engine::Log::Info("Cancel All Notifications"); }
void EditorNotifyBridge::RegisterScheduleNotification(int, const std::string&, const std::string&,
                                                      const std::string&) {
    engine::Log::Info("Register Schedule Notification");
}
void EditorNotifyBridge::SetScheduleNotification() {
    engine::Log::Info("Setup Schedule Notification");
}

void LocalNotify::Describe(engine::Type<LocalNotify>&) {}

LocalNotify* LocalNotify::Instance() {
    auto* current = engine::Runtime::Current().FindService<Current>();
    return current ? current->notify.TryGet() : nullptr;
}

void LocalNotify::OnCreate() {
    auto& current = engine::Runtime::Current().Service<Current>();
    // A second component destroys itself before it gets a bridge, which is why OnStart and OnQuit
    // test pluginBridge first.
    if (current.notify) {
        engine::Runtime::Current().World().Destroy(*this);
        return;
    }
    current.notify = this;
    pluginBridge = std::make_unique<AndroidNotifyBridge>();
    if (!Object().Parent()) engine::Runtime::Current().World().KeepAcrossLoads(Object());
}

void LocalNotify::OnStart() {
    if (!pluginBridge) return;
    ClearAllNotifications();
    CancelAllNotifications();
}

void LocalNotify::OnQuit() {
    if (pluginBridge) SetScheduleNotification();
}

void LocalNotify::SetScheduleNotification() {
    pluginBridge->SetScheduleNotification();
    // Must follow the bridge's commit, which writes the new count into the preferences.
    framework::PreferenceStore::Current().Flush();
}

}  // namespace services
