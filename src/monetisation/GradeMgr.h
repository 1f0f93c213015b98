// The player's grade and the experience towards the next. Nothing in the game awards experience.
#pragma once

#include "engine/core/Singleton.h"

namespace tide {

class GradeMgr : public Singleton<GradeMgr> {
public:
    void Init();

    int CurGrade() const { return curGrade; }
    /// Saves it and sends `GradeChange`.
    void SetCurGrade(int grade);

    int CurExp() const { return curExp; }
    /// What exceeds a grade's need carries over into the next. Sends `ExpChange`; experience is not saved.
    void SetCurExp(int exp);
    int MaxExp() const { return curGrade * GradeMaxExp + DefaultMaxExp; }

private:
    static constexpr int DefaultMaxExp = 100;
    static constexpr int GradeMaxExp = 100; ///< more for each grade

    int curGrade = 1;
    int curExp = 0;
};

} // namespace tide
