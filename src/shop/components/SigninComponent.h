// Two sign-in ladders, seven days and three days, each moved one step by a claim on a calendar day;
// the days need not follow each other, and a ladder ends after its last step.
#pragma once

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "framework/property/Property.h"
#include "vocabulary/Enums.h"

namespace shop {

class SigninComponent : public framework::EntityComponent {
public:
    static constexpr int kDays = 7;
    static constexpr int kThreeDays = 3;
    static constexpr int kThreeDayRows = 100;

    static void Describe(engine::Type<SigninComponent>& type);

    void Init(framework::Entity* parent) override;
    void Signin();
    void ThreeDaySignin();
    void AddReward(vocabulary::SigninRewardType type, int value);
    void OnNewDay();

    int CurSigninDay() const { return SignidedCount + 1; }
    int CurThreeDaySigninDay() const { return threeDaySigninded + 1; }
    bool NeedSignin() const { return !IsSignined && SignidedCount < kDays; }
    bool IsThreeDayNeedSignin() const {
        return !IsThreeDaySignined && threeDaySigninded < kThreeDays;
    }

    framework::Property<int> SignidedCount{0};
    framework::Property<int> threeDaySigninded{0};
    bool IsSignined = false;
    bool IsThreeDaySignined = false;
};

}  // namespace shop
