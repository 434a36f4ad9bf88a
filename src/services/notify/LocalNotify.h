// Reminders left on the device while the player is away. The game registers them one by one
// (a delay in seconds and three texts) and then commits them at once; the commit remembers how
// many were scheduled under "local_notifications", so that the next start or the player's
// return cancels exactly those.
#pragma once

#include "services/java/JavaBridge.h"

#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

class INotifyBridge {
public:
    virtual ~INotifyBridge() = default;
    virtual void ClearAllNotifications() = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RegisterScheduleNotification(int delaySeconds, const std::string& content,
                                              const std::string& title,
                                              const std::string& ticker) = 0;
    virtual void SetScheduleNotification() = 0;
};

struct AndroidNotifyContent {
    AndroidNotifyContent(int delaySeconds, std::string title, std::string content,
                         std::string ticker)
        : delaySeconds(delaySeconds),
          title(std::move(title)),
          content(std::move(content)),
          ticker(std::move(ticker)) {}
    int delaySeconds;
    std::string title;
    std::string content;
    std::string ticker;
};

// Through the notification plug-in's static methods, with the current activity.
class AndroidNotifyBridge : public INotifyBridge {
public:
    static constexpr const char* PluginClass = "com.snackshop.notify.NotificationPlugin";
    static constexpr const char* CountKey = "local_notifications";

    AndroidNotifyBridge();
    void ClearAllNotifications() override;
    void CancelAllNotifications() override;
    void RegisterScheduleNotification(int delaySeconds, const std::string& content,
                                      const std::string& title, const std::string& ticker) override;
    void SetScheduleNotification() override;

private:
    JavaObject pluginClass;
    JavaObject activity;
    std::vector<AndroidNotifyContent> scheduleNotifications;
};

// Only logs.
class EditorNotifyBridge : public INotifyBridge {
public:
    void ClearAllNotifications() override;
    void CancelAllNotifications() override;
    void RegisterScheduleNotification(int, const std::string&, const std::string&,
                                      const std::string&) override;
    void SetScheduleNotification() override;
};

class LocalNotify : public engine::Component {
public:
    static void Describe(engine::Type<LocalNotify>& type);
    // The live component, or nullptr.
    static LocalNotify* Instance();

    void ClearAllNotifications() { pluginBridge->ClearAllNotifications(); }
    void CancelAllNotifications() { pluginBridge->CancelAllNotifications(); }
    void RegisterScheduleNotification(int delaySeconds, const std::string& content,
                                      const std::string& title, const std::string& ticker) {
        pluginBridge->RegisterScheduleNotification(delaySeconds, content, title, ticker);
    }
    // Commits, then saves the preferences at once.
    void SetScheduleNotification();

    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

private:
    std::unique_ptr<INotifyBridge> pluginBridge;
};

}  // namespace services
