// What the shop's pages share, and the cells on them.
#pragma once

#include "framework/windows/Panel.h"

#include <memory>
#include <vector>

namespace tide {

class Image;
class Label;

/// A cell with a title, a picture and a button that shows the price.
class GroupItemView : public Panel {
public:
    virtual ~GroupItemView() = default;
    virtual void Refresh() = 0;

protected:
    explicit GroupItemView(SceneObject& cell);

    virtual void OnBuy() = 0;
    void PunchIcon() const;
    static void TellTooDear();

    Label& txtTitle;
    Image& imgIcon;
    Button& button;
    Label& txtCost;
};

class ShopGroupPanel : public Panel {
public:
    void RefreshList();
    /// How far below the top of the scrolled content the page begins, in canvas units.
    float Depth() const;

protected:
    explicit ShopGroupPanel(SceneObject& page) : Panel(page) {}

    std::vector<std::unique_ptr<GroupItemView>> viewList;
};

} // namespace tide
