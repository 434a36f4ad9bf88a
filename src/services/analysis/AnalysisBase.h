// The single door through which the game reports what the player does. Event(eventID, key,
// value, ...) puts four common fields in front of the caller's pairs ("UserID", "RegisterTime",
// "EventTime", "ABID") and hands the result to the back ends. The base sends nowhere;
// AnalysisInstance sends to the social app-events SDK and the analytics back end.
#pragma once

#include "services/analysis/AnalysisValue.h"

#include <string>
#include <vector>

namespace services {

enum class AccountType { Default = 0, QQ = 1, WeChat = 2, Google = 3, Other = 999 };
enum class GenderType { Unknown = -1, Male = 0, Female = 1 };
enum class MissionType {
    Unknown = -1,
    Guide = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Activity = 4,
    Story = 5,
    Challenge = 6,
    Other = 100
};

class AnalysisBase {
public:
    virtual ~AnalysisBase() = default;

    virtual void Init() {}
    virtual void End() {}
    virtual void SetAccount(const std::string& uid, const std::string& nickName, AccountType type) {
        (void)uid, (void)nickName, (void)type;
    }
    virtual void SetServer(const std::string& server) { (void)server; }
    virtual void SetLevel(int level) { (void)level; }
    virtual void SetGender(GenderType gender) { (void)gender; }
    virtual void SetAge(int age) { (void)age; }
    virtual void Reward(double amount, const std::string& reason) { (void)amount, (void)reason; }
    virtual void Use(const std::string& itemName, int amount) { (void)itemName, (void)amount; }
    virtual void MissionStart(const std::string& mission, MissionType type) {
        (void)mission, (void)type;
    }
    virtual void MissionCompleted(const std::string& mission) { (void)mission; }
    virtual void MissionFailed(const std::string& mission, const std::string& reason) {
        (void)mission, (void)reason;
    }
    // The hand-over to the back ends.
    virtual void Event(const std::string& eventID, AnalysisParams& args) {
        (void)eventID, (void)args;
    }

    // Keys and values alternate. A repeated key throws std::invalid_argument before anything is
    // sent; an odd count is logged and the lone last item dropped.
    template <class... V>
    void Event(const std::string& eventID, const V&... values) {
        EventList(eventID, {AnalysisValue(values)...});
    }
    void EventList(const std::string& eventID, std::vector<AnalysisValue> values);
};

namespace AnalysisUtil {
// Alternating keys and values to a parameter map.
AnalysisParams ParamToDic(const std::vector<AnalysisValue>& args);
}  // namespace AnalysisUtil

namespace AnalysisDebug {
bool IsDebug();
void Log(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);
}  // namespace AnalysisDebug

}  // namespace services
