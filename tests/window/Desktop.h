// A display of the test's own, and a user at it. Programs started while it lives open their windows there.
#pragma once

#include "window/Process.h"

struct _XDisplay;

namespace tide {

/// Red, green and blue, from 0 to 255.
struct Colour {
    int red = 0, green = 0, blue = 0;
};

class Desktop {
public:
    Desktop();
    ~Desktop();

    /// Waits for the game's window and gives it that size. The calls below act on it.
    void FindWindow(int width, int height);
    /// Whether the window has that size now.
    bool HasSize(int width, int height) const;
    /// Pixels from the window's top left.
    void Click(int x, int y) const;
    /// Waits until the window shows about that colour at that pixel. Returns whether it came.
    bool Sees(int x, int y, Colour colour) const;
    void TakeFocusAway() const;
    /// As the close button of a title bar does.
    void Close() const;
    /// Waits for a message box of the game's, beside its window if it has one. Returns whether one came.
    bool SeesMessageBox() const;
    /// The same, and closes it.
    bool CloseMessageBox() const;

private:
    unsigned long FindMessageBox() const; // 0 if none comes
    void Close(unsigned long which) const;

    TempFolder fonts; // for the message boxes, which draw with the server's fonts
    Process server;
    _XDisplay* display = nullptr;
    unsigned long window = 0;
};

} // namespace tide
