#pragma once

#include "foundation/data/data_dispatcher.h"
#include "foundation/data/senior_business_terminal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

// A titled list of sentences about the user's application (not program errors), shown in a small
// window of its own beside the main window. The owner empties it, adds the sentences of a check,
// then calls display() when it is not empty and close_window() when it is.
class NotificationsList : public SeniorBusinessTerminal {
public:
    // Ends every line of full_text, and leaves an empty line after it.
    static constexpr std::string_view message_separator = "\r\n\r\n";

    explicit NotificationsList(std::string title);
    NotificationsList(const NotificationsList&) = delete;
    NotificationsList& operator=(const NotificationsList&) = delete;

    const std::string& title() const { return title_; }

    // The messages, numbered from 1 in list order in full_text; kept as given.
    void clear_messages() { messages_.clear(); }
    void add_message(std::string message) { messages_.push_back(std::move(message)); }
    std::size_t count() const { return messages_.size(); }
    bool is_empty() const { return messages_.empty(); }
    const std::vector<std::string>& messages() const { return messages_; }

    // The title, ":" and the separator, then "(n) " and each message followed by the separator.
    std::string full_text() const;
    // The text box of the list's window listens to it.
    DataDispatcher& full_notification_text_dispatcher() { return full_notification_text_dispatcher_; }

    // The window opens at the left edge of the main window instead of its right edge.
    bool left_side() const { return left_side_; }
    void set_left_side() { left_side_ = true; }

    // Shows the list's window over the shared main window: built the first time, brought forward
    // while it is bound; then its text is refreshed. Without a main window it is a program error.
    void display();
    // Closes the window (event 6) when one is bound; otherwise nothing.
    void close_window();
    // A window that is open shows the list as it now stands, or closes when the list is empty; none
    // is opened.
    void refresh_window();

private:
    std::string title_;
    std::vector<std::string> messages_;
    DataDispatcher full_notification_text_dispatcher_;
    bool left_side_ = false;
};

}  // namespace korvande
