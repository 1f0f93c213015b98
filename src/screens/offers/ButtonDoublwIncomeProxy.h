// The main screen's double-income button, with a strip of the time that is banked.
#pragma once

#include "framework/windows/Panel.h"

namespace tide {

class Image;
class Label;

class ButtonDoublwIncomeProxy final : public Panel {
public:
    explicit ButtonDoublwIncomeProxy(SceneObject& window);

    void Update();

private:
    SceneObject& TimeSliderObj;
    Label& txtTime;
    Image& imgTimeSlider;
};

} // namespace tide
