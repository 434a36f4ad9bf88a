/*
 * Exercises the services where they meet the platform: native SDK answers, Java calls, links,
 * reminders, sharing, pictures, settings files and the SDK log. Except for the stamping test,
 * which works on bare textures, each test builds a ServicesRun first, because its constructor
 * installs the fakes and an empty preference store. A scripted Java table or share SDK is then put
 * into Backends before the component that uses it is added. Answers are fed in by hand, and the
 * tests compare recorded calls, callback results and log lines.
 */
#include "Fakes.h"

#include "services/ad/ADSetting.h"
#include "services/core/SDKDebug.h"
#include "services/core/SDKSetting.h"
#include "services/desktop/DesktopJavaVm.h"
#include "services/java/AndroidHelper.h"
#include "services/notify/LocalNotify.h"
#include "services/platform/PlatformManager.h"
#include "services/sdk/SDKBase.h"
#include "services/sdk/SDKResult.h"
#include "services/share/ScreenCaptureUtil.h"
#include "services/share/ShareSDKManager.h"

#include "framework/events/EventManager.h"
#include "vocabulary/Events.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace services;

namespace {

// ---- native SDK answers ----

TEST(SdkAnswers, CodesReasonsAndMalformedAnswers) {
    test::ServicesRun run;
    struct Case {
        const char* answer;
        const char* line;
        const char* outcome;
    };
    // An empty outcome means that neither callback ran. The code has to be a string holding a
    // number: "0" succeeds, a bare 0 is malformed, and "3" with a reason reaches the failure
    // callback as 3 and banned.
    const Case cases[] = {
        {R"({"code":"0"})", "Login Success !", "ok"},
        {R"({"code":"3","reason":"banned"})", "Login Fail ! \t Code : 3\t Reason : banned",
         "fail 3 banned"},
        {R"({"code":0})", "Login Execute fail ! \t {\"code\":0} Msg :", ""},
        {R"({"code":"abc"})", "Login Execute fail ! ", ""},  // not a number: malformed
        {R"({"code":"2"})", "Login Execute fail ! ", ""},    // a failure needs its reason
        {"not json", "Login Execute fail ! ", ""},
    };
    for (const Case& c : cases) {
        // A new capture and outcome per case, so a line logged for an earlier answer can't satisfy
        // this one's check.
        test::LogCapture log;
        std::string outcome;
        // The callback name goes in as OnLogin and shows in the log lines as Login.
        SDKResult::OnResult(
            "OnLogin", c.answer, [&](const SDKResult&) { outcome = "ok"; },
            [&](int code, const std::string& reason) {
                outcome = "fail " + std::to_string(code) + " " + reason;
            });
        EXPECT_EQ(outcome, c.outcome) << c.answer;
        EXPECT_TRUE(log.Has(c.line)) << c.answer;
    }
    EXPECT_TRUE(SDKResult::Fail().Reason().empty());
}

// A scripted native SDK in the desktop's Java table.
struct NativeSdk : ::testing::Test {
    test::ServicesRun run;
    std::shared_ptr<DesktopJavaVm> vm = DesktopJavaVm::WithDesktopClasses();
    std::vector<std::string> calls;
    SDKAndroidBase* sdk = nullptr;

    void SetUp() override {
        auto& def = vm->Define(SDKGlobal::DefaultSDKPackageName);
        for (const char* method : {"init", "login", "logout", "getDeviceID"}) {
            // The pointer is captured by value because the loop variable is gone when the call
            // comes, while the literal it points to lives on.
            def.methods[method] = [this, method](JavaInstance&, const JavaArgs& args) -> JavaValue {
                // Records the name with its argument count, so a call to init without arguments
                // reads init0. Every scripted method gives the same answer, which matters for
                // getDeviceID alone.
                calls.push_back(method + std::to_string(args.size()));
                return std::string("device-7");
            };
        }
        // Installed before the component exists, so its Java lookups find the scripted class.
        Backends::Current().SetJava(vm);
        sdk = run.runtime.World().CreateObject("SDKManager").AddComponent<SDKAndroidBase>();
    }
};

TEST_F(NativeSdk, InitLoginAndTheCachedDeviceId) {
    // logged starts as true so that the false expected below can come only from the callback.
    bool inited = false, logged = true;
    sdk->Init([&](bool ok) { inited = ok; });
    // This answer travels by message name to the scene object, which also checks that OnInit can
    // be reached that way; the later answers call the method directly.
    sdk->Object().SendMessage("OnInit", {std::string(R"({"code":"0"})")});
    EXPECT_TRUE(inited && sdk->IsInited());

    sdk->Login("", [&](bool ok) { logged = ok; });
    sdk->OnLogin(R"({"code":"0","playerID":""})");
    EXPECT_FALSE(logged) << "an empty player id is no login";
    // The callback given to Login is still in place after the refused answer, so a second answer
    // can turn the result to true without another Login.
    sdk->OnLogin(R"({"code":"0","playerID":"p-42"})");
    EXPECT_TRUE(logged && sdk->IsLogIn());
    EXPECT_EQ(sdk->UserID(), "p-42");

    sdk->OnLogout(R"({"code":"0"})");
    EXPECT_EQ(sdk->GetDeviceID(), "device-7");
    EXPECT_EQ(sdk->GetDeviceID(), "device-7");
    // Two reads but one Java call: the second answer comes from the cached value.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getDeviceID0"), 1);
    EXPECT_EQ(calls.front(), "init0");
}

TEST_F(NativeSdk, TheHelperPassesItsOwnNameAndAStringArray) {
    JavaArgs seen;
    vm->Define(SDKGlobal::DefaultSDKPackageName).methods["report"] =
        [&](JavaInstance&, const JavaArgs& args) -> JavaValue {
        seen = args;
        return {};
    };
    vm->Define(SDKGlobal::DefaultSDKPackageName).staticMethods["version"] =
        [](const JavaArgs&) -> JavaValue { return 3; };
    AndroidHelper helper(SDKGlobal::DefaultSDKPackageName, "getInstance");
    for (const std::vector<std::string>& values :
         {std::vector<std::string>{"a", "b"}, std::vector<std::string>{}}) {
        helper.Invoke("report", values);
        // Java sees two arguments however many values are passed: the method's own name, then one
        // array. With no values the array is empty, not left out.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(JavaAs<std::string>(seen[0]), "report");
        const JavaObject array = JavaAs<JavaObject>(seen[1]);
        ASSERT_EQ(array->elements.size(), values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(JavaAs<std::string>(array->elements[i]), values[i]);
        }
    }
    EXPECT_EQ(helper.InvokeStatic<int>("version"), 3);
    // A missing method fails when it is called, whereas an unknown class already fails in the
    // constructor.
    EXPECT_THROW(helper.Invoke("missing"), JavaError);
    EXPECT_THROW(AndroidHelper("com.nowhere.Nothing", "getInstance"), JavaError);
}

// ---- links, reminders, sharing ----

TEST(Links, StorePagesAndInstalledPackagesGoThroughTheActivity) {
    test::ServicesRun run{{test::GameAssets()}};
    PlatformManager::Instance().openAPPinMarket("a.b");
    EXPECT_EQ(run.urls->Opened(), std::vector<std::string>{"market://details?id=a.b"});
    EXPECT_TRUE(PlatformManager::Instance().JudgeHaveApp("com.snackshop.game"));
    // The two names differ in letter case alone; the lookup is exact, so this one is not found.
    EXPECT_FALSE(PlatformManager::Instance().JudgeHaveApp("com.SnackShop.game"));
    PlatformManager::Instance().OpenFacebook();
    EXPECT_EQ(run.urls->Opened().back(), PlatformManager::SocialPageUrl);
    EXPECT_EQ(&StoreReviewMgr::Instance(), &StoreReviewMgr::Instance());
}

TEST(Reminders, CommitsNumberFromZeroAndTheNextStartCancelsThem) {
    test::ServicesRun run;
    auto vm = DesktopJavaVm::WithDesktopClasses();
    std::vector<std::string> calls;
    auto& plugin = vm->Define(AndroidNotifyBridge::PluginClass);
    // In both scripted methods argument 1 is the reminder's number; for scheduling, argument 3 is
    // its title.
    plugin.staticMethods["CancelNotification"] = [&](const JavaArgs& args) -> JavaValue {
        calls.push_back("cancel " + std::to_string(JavaAs<int>(args[1])));
        return {};
    };
    plugin.staticMethods["ScheduleNotification"] = [&](const JavaArgs& args) -> JavaValue {
        calls.push_back("schedule " + std::to_string(JavaAs<int>(args[1])) + " " +
                        JavaAs<std::string>(args[3]));
        return {};
    };
    Backends::Current().SetJava(vm);
    LocalNotify* notify = run.runtime.World().CreateObject("Notify").AddComponent<LocalNotify>();
    run.Frame();
    EXPECT_TRUE(calls.empty()) << "no count stored: nothing to cancel";
    for (const char* title : {"Earnings", "Reward", "Spin"}) {
        notify->RegisterScheduleNotification(60, "content", title, "ticker");
    }
    // Numbers follow the order of registration, so Earnings, Reward and Spin become 0, 1 and 2.
    // Committing also empties the queue, which is why the repeated call adds no lines.
    notify->SetScheduleNotification();
    notify->SetScheduleNotification();  // nothing more queued: nothing more scheduled
    EXPECT_EQ(calls, (std::vector<std::string>{"schedule 0 Earnings", "schedule 1 Reward",
                                               "schedule 2 Spin"}));
    calls.clear();
    // A second component does not take over: Instance goes on returning the first.
    LocalNotify* second = run.runtime.World().CreateObject("Again").AddComponent<LocalNotify>();
    run.Frame();
    EXPECT_EQ(LocalNotify::Instance(), notify);
    (void)second;
    notify->CancelAllNotifications();
    // Over the second component's start and the explicit cancel together, each of the three
    // numbers is cancelled exactly once.
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel 0", "cancel 1", "cancel 2"}));
}

TEST(Sharing, NoAppShowsTheToastAndNeverCallsBack) {
    test::ServicesRun run;
    std::vector<std::string> toasts;
    framework::EventManager::Instance().GetDispatcher<vocabulary::GameEvent>().AddListener(
        framework::EventManager::KeyOf(vocabulary::GameEvent::GameMessage),
        [&](const engine::Args& args) -> std::any {
            // The cast needs the event to carry a std::string exactly; a character pointer in the
            // argument would make it throw.
            toasts.push_back(std::any_cast<std::string>(args.at(0)));
            return {};
        });
    auto* share = run.runtime.World().CreateObject("Share").AddComponent<ShareSDKManager>();
    bool called = false;
    share->ShareImage("title", "conent", "/tmp/none.png", [&](auto) { called = true; });
    // No frame has been run, so the toast must be raised within the ShareImage call itself.
    EXPECT_EQ(toasts, std::vector<std::string>{"Facebook is not installed!"});
    EXPECT_FALSE(called);
}

// Stands for a device where Facebook is the one valid client. It keeps the first of the three
// handlers so a test can send answers, and gives each request the number 7, which an answer must
// carry to be matched.
class InstalledShare : public ShareSdk {
public:
    Handler share;
    void SetHandlers(Handler s, Handler, Handler) override { share = std::move(s); }
    bool IsClientValid(int platform) override { return platform == FacebookPlatform; }
    int Share(int, const ShareContent&) override { return 7; }
};

TEST(Sharing, ACallbackHearsOnlyTheAnswerThatEndsItsRequest) {
    test::ServicesRun run;
    auto sdk = std::make_shared<InstalledShare>();
    Backends::Current().SetShare(sdk);
    auto* share = run.runtime.World().CreateObject("Share").AddComponent<ShareSDKManager>();
    std::vector<ShareSdk::ResponseState> states;
    share->ShareImage("title", "conent", "/tmp/shot.png", [&](auto s) { states.push_back(s); });
    sdk->share(9, ShareSdk::ResponseState::Success, 10, nullptr);  // someone else's request
    // Begin and BeginUPLoad carry the right number but report progress, so the request stays open
    // and its callback waits for Success.
    sdk->share(7, ShareSdk::ResponseState::Begin, 10, nullptr);
    sdk->share(7, ShareSdk::ResponseState::BeginUPLoad, 10, nullptr);
    sdk->share(7, ShareSdk::ResponseState::Success, 10, nullptr);
    sdk->share(7, ShareSdk::ResponseState::Fail, 10, nullptr);  // already answered
    EXPECT_EQ(states, std::vector<ShareSdk::ResponseState>{ShareSdk::ResponseState::Success});
}

TEST(Pictures, StampingClipsOnEverySideAndBlendsByAlpha) {
    engine::Texture src(4, 4);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) src.SetPixel(x, y, engine::Color{0, 0, 1, 1});
    engine::Texture logo(3, 3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) logo.SetPixel(x, y, engine::Color{1, 0, 0, 1});
    logo.SetPixel(2, 2, engine::Color{1, 0, 0, 0});  // transparent: leaves the capture as it was
    // Each case pairs the position of the logo's pixel (0, 0) with the pixels expected to turn
    // red. At (1, 1) the logo covers columns and rows 1 to 3, nine pixels, and its clear corner
    // falls on (3, 3), leaving eight. At (-1, -1) logo pixels 1 and 2 land on 0 and 1, and the
    // clear corner falls on (1, 1), leaving three.
    const std::pair<glm::ivec2, std::vector<glm::ivec2>> cases[] = {
        {{-2, -2}, {}},  // only the logo's top-right corner lands, and it is transparent
        {{-1, -1}, {{0, 0}, {1, 0}, {0, 1}}},
        {{1, 1}, {{1, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}, {2, 2}, {1, 2}, {2, 1}}},  // to the edge
        {{3, -1}, {{3, 0}, {3, 1}}},  // logo column 0, rows 1 and 2
        {{5, 0}, {}},
    };
    for (const auto& [at, red] : cases) {
        // TextureCombin writes into its first argument, so every case starts from a new copy of
        // the blue source.
        engine::Texture picture(4, 4);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) picture.SetPixel(x, y, src.GetPixel(x, y));
        ScreenCaptureUtil::TextureCombin(picture, logo, at.x, at.y);
        int reds = 0;
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                reds += picture.GetPixel(x, y).r > 0.5f;
                EXPECT_FLOAT_EQ(picture.GetPixel(x, y).a, 1.0f);
            }
        }
        // The count and the positions work together: if all listed pixels are red and the total
        // equals the list's length, no other pixel can be red.
        EXPECT_EQ(reds, static_cast<int>(red.size())) << at.x << " " << at.y;
        for (glm::ivec2 p : red) EXPECT_GT(picture.GetPixel(p.x, p.y).r, 0.5f) << at.x << at.y;
    }
    // A half-clear stamp pixel mixes half and half with what is under it.
    engine::Texture half(1, 1);
    half.SetPixel(0, 0, engine::Color{1, 0, 0, 0.5f});
    engine::Texture picture(2, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) picture.SetPixel(x, y, engine::Color{0, 0, 1, 1});
    ScreenCaptureUtil::TextureCombin(picture, half, 1, 0);
    const engine::Color mixed = picture.GetPixel(1, 0);
    // Red is 1 × 0.5 + 0 × 0.5 and blue is 0 × 0.5 + 1 × 0.5, so both come to 0.5; the tolerance
    // leaves room for rounding. The result's alpha stays 1 and does not take the stamp's 0.5.
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
    // The pixels beside and above the stamp keep their full blue.
    EXPECT_FLOAT_EQ(picture.GetPixel(0, 0).b, 1.0f);
    EXPECT_FLOAT_EQ(picture.GetPixel(1, 1).b, 1.0f);
}

TEST(Pictures, AnUnwritablePictureIsLoggedAndReportedNotSaved) {
    test::ServicesRun run;
    test::LogCapture log;
    engine::Texture picture(2, 2);
    EXPECT_FALSE(ScreenCaptureUtil::SaveTexture(picture, "", "x.png"));
    // Linux refuses new folders under /proc, even to root, so this path fails whoever runs the
    // test. The failure comes back as false with a log line, not as an exception.
    EXPECT_FALSE(ScreenCaptureUtil::SaveTexture(picture, "/proc/no-such-place", "x.png"));
    EXPECT_TRUE(log.Has("could not be written"));
    const auto folder = std::filesystem::temp_directory_path() / "snack-share";
    EXPECT_TRUE(ScreenCaptureUtil::SaveTexture(picture, folder.string(), "Screenshot.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Screenshot.png"));
}

// ---- settings assets and the SDK log ----

TEST(Settings, TheDebugFolderWinsOnlyInDebugMode) {
    const auto root = std::filesystem::temp_directory_path() / "snack-settings";
    // Files left by an earlier run could change which folder wins, so the tree starts empty.
    std::filesystem::remove_all(root);
    for (const char* folder : {"Setting/Debug", "Setting/Android", "Setting"}) {
        std::filesystem::create_directories(root / folder);
        // Each copy carries its own folder as AppID, so the loaded value tells which folder was
        // chosen.
        std::ofstream(root / folder / "ADFlute.xml") << "<ADSetting AppID=\"" << folder << "\"/>";
    }
    const std::pair<bool, const char*> cases[] = {{false, "Setting/Android"},
                                                  {true, "Setting/Debug"}};
    for (auto [debug, expected] : cases) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the run below reads it.
        std::ofstream(root / "Setting" / "SDKSetting.xml")
            << "<SDKSetting DebugMode=\"" << (debug ? "true" : "false")
            << "\" DebugLog=\"false\"/>";
        // A decoy: if SDKSetting were looked up in the Debug folder, DebugLog would come out true.
        std::ofstream(root / "Setting/Debug" / "SDKSetting.xml")
            << "<SDKSetting DebugLog=\"true\"/>";
        test::ServicesRun run{{root}};
        // With debug mode off the Android folder still beats the plain Setting folder, which holds
        // an ADFlute.xml as well.
        EXPECT_EQ(ADSetting::Load("ADFlute")->AppID, expected);
        EXPECT_FALSE(SDKSetting::Ins()->DebugLog) << "SDKSetting never comes from Debug";
        EXPECT_FALSE(SDKDebug::ShowLog());
    }
    // Ins reads the file named after the class.
    std::ofstream(root / "Setting" / "ADSetting.xml") << "<ADSetting AppID=\"Setting\"/>";
    test::ServicesRun run{{root}};
    auto first = ADSetting::Ins();
    // This file exists in the plain folder alone, and the last case left debug mode on, so the
    // lookup must fall back past the Debug folder.
    EXPECT_EQ(first->AppID, "Setting");
    EXPECT_EQ(ADSetting::Ins(), first);
    ADSetting::Reload();
    // Ins hands out one object until Reload, and a different one afterwards. Code that kept the
    // earlier result still refers to the old object and has to ask again.
    EXPECT_NE(ADSetting::Ins(), first);
}

TEST(SdkLog, TitlesAndColours) {
    test::ServicesRun run;
    test::LogCapture log;
    SDKDebug::Log("AD", "Init.");
    SDKDebug::Error("boom");
    EXPECT_TRUE(log.Has("<color=green>[AD]</color>\tInit."));
    // Error was given no title, so the line carries SDK in its place, in red where an ordinary
    // line has green.
    EXPECT_TRUE(log.Has("<color=red>[SDK]</color>\tboom"));
}

}  // namespace
