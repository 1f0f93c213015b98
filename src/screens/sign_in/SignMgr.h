// The daily sign-in: one reward for each local calendar day on which the player signs, until the table runs out.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/tables/RewardRows.h"

#include <span>
#include <vector>

namespace tide {

enum class SignState { CanSign, Signed, SignLock };

struct SignInfo {
    const RefSign& refSign;
    SignState signState = SignState::SignLock;
};

class SignMgr : public Singleton<SignMgr> {
public:
    void Init();

    /// Also brings the state of every day up to date.
    bool HasCanSign();
    /// Opens the window if a day can be signed.
    void OpenWindow();
    /// Signs that day if it is due and pays its reward, twice over if `isAD`.
    void TrySign(int day, bool isAD);

    /// Days signed so far.
    int SignDay() const { return signDay; }
    std::span<const SignInfo> SignInfoList() const { return signInfoList; }
    /// Null when the table has no such day.
    const SignInfo* GetSignInfo(int day) const;

private:
    void RefreshStates();
    void CountFromToday();

    std::vector<SignInfo> signInfoList;
    int signDay = 0;
    DateTime lastSignedTime;      ///< the local date from which the next day is counted
    std::vector<int> signedDates; ///< the local dates signed on, as days since 1970-01-01
};

} // namespace tide
