// Offers five minutes of speed to one kind of vehicle. Closing it forfeits the offer until the next round.
#pragma once

#include "framework/Enums.h"
#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Image;
class Label;

class ADUpWindow final : public BaseWindowWrapper<ADUpWindow> {
public:
    static void Open(AcceleratedType type, int mulRate);

    /// Shows that kind of vehicle in the paints of the factory on screen.
    static void SetIcon(Image& icon, AcceleratedType type);

private:
    void InitCtrl() override;
    void OnPreOpen() override;

    void Accept();
    void SuccessAD();

    Image* image = nullptr;
    Label* txtDesc = nullptr;
    Label* txtMul = nullptr;
    AcceleratedType acceleratedType = AcceleratedType::GarbageCar;
    int mulRate = 2;
};

} // namespace tide
