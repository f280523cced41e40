#pragma once
#include <string_view>

#include "platform/button.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

class ButtonBlock;
class DataWindow;

// A push button, 103 by 28 (the wide ones 200 by 28), in the bold font, a tab stop. A click runs
// the command registered on it for WM_COMMAND (its bridge) while the command dispatch is on; a
// button without one does nothing. Enter clicks it; other keys move the focus like every
// in-house control.
class CommandButton : public PluvWindowControl<platform::Button> {
public:
    static constexpr int button_width = 103;
    static constexpr int wide_button_width = 200;
    static constexpr int button_height = 28;
    // The platform's predefined wait cursor.
    static constexpr int hourglass_cursor = platform::IDC_WAIT;

    // In a block (placed by its arrange), or at a fixed place in a window without a block.
    CommandButton(ButtonBlock& block, std::string_view text);
    CommandButton(platform::Window& window, std::string_view text, int x, int y);

    ButtonBlock* block() const { return block_; }

    // The wait cursor while a Back or Next click runs.
    void show_hourglass();
    void restore_cursor();
    bool shows_hourglass() const { return hourglass_; }

protected:
    CommandButton(ButtonBlock& block, std::string_view text, int width);
    platform::Default on_key_down(int virtual_key) override;
    // The data window the button stands in; null in any other window.
    DataWindow* data_window() const;
    // Runs one of the data window's close operations, with the wait cursor shown meanwhile when
    // asked; nothing in any other window.
    void close_window_by(void (DataWindow::*close)(), bool with_hourglass);

private:
    ButtonBlock* block_ = nullptr;
    bool hourglass_ = false;
    int previous_cursor_ = platform::IDC_ARROW;
};

class WideCommandButton : public CommandButton {
public:
    WideCommandButton(ButtonBlock& block, std::string_view text)
        : CommandButton(block, text, wide_button_width)
    {
    }
};

// "Back": the wait cursor, the window's Back (event 1), the cursor restored (also when Back
// fails).
class BackButton : public CommandButton {
public:
    explicit BackButton(ButtonBlock& block)
        : BackButton(block, button_width)
    {
    }

protected:
    BackButton(ButtonBlock& block, int width)
        : CommandButton(block, "Back", width)
    {
    }
    void on_clicked() override;
};

class WideBackButton : public BackButton {
public:
    explicit WideBackButton(ButtonBlock& block)
        : BackButton(block, wide_button_width)
    {
    }
};

// "Next": the wait cursor, the window's Next (event 9), the cursor restored.
class NextButton : public CommandButton {
public:
    explicit NextButton(ButtonBlock& block)
        : NextButton(block, button_width)
    {
    }

protected:
    NextButton(ButtonBlock& block, int width)
        : CommandButton(block, "Next", width)
    {
    }
    void on_clicked() override;
};

class WideNextButton : public NextButton {
public:
    explicit WideNextButton(ButtonBlock& block)
        : NextButton(block, wide_button_width)
    {
    }
};

// "Close": the window's close (event 10), no wait cursor.
class CloseButton : public CommandButton {
public:
    explicit CloseButton(ButtonBlock& block)
        : CommandButton(block, "Close", button_width)
    {
    }

protected:
    void on_clicked() override;
};

// "OK": the window's close (event 10), no wait cursor.
class OkButton : public CommandButton {
public:
    explicit OkButton(ButtonBlock& block)
        : CommandButton(block, "OK", button_width)
    {
    }

protected:
    void on_clicked() override;
};

}  // namespace korvande
