/*
 * Keeps grade and experience, saves the grade and announces changes on the bus.
 */
#include "monetisation/GradeMgr.h"

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

#include <utility>

namespace tide {
namespace {

constexpr std::string_view GradeKey = "Grade";
constexpr int MaxSavedGrade = 1'000'000; // keeps MaxExp within an int

} // namespace

void GradeMgr::Init()
{
    curGrade = LocalSave::GetInt(GradeKey, 1, {0, MaxSavedGrade});
    curExp = 0;
}

void GradeMgr::SetCurGrade(int grade)
{
    const int change = grade - std::exchange(curGrade, grade);
    LocalSave::SetInt(GradeKey, grade);
    Send::SendMsg(SendType::GradeChange, change, grade);
}

void GradeMgr::SetCurExp(int exp)
{
    const int change = exp - std::exchange(curExp, exp);
    // The old grade's need is subtracted before the grade rises. From grade 1, 550 loses 200, then
    // 300, leaving 50 at grade 3; `change` still reports the whole gain.
    while (curExp >= MaxExp()) {
        curExp -= MaxExp();
        SetCurGrade(curGrade + 1);
    }
    Send::SendMsg(SendType::ExpChange, change, curExp, MaxExp());
}

} // namespace tide
