#pragma once
#include <memory>

#include "platform/menu.h"

namespace korvande {

// The command identifiers of the main window's menu.
namespace menu_option_constants {
inline constexpr int file_new = 1;
inline constexpr int file_open = 2;
inline constexpr int file_save = 3;
inline constexpr int file_save_as = 4;
inline constexpr int file_print_screen = 5;
inline constexpr int file_exit = 6;
inline constexpr int window_customer_information = 7;
inline constexpr int window_application_input = 8;
inline constexpr int window_meter_type = 9;
inline constexpr int window_order_code_buildup = 10;
inline constexpr int display_normal = 11;
inline constexpr int display_file = 12;
inline constexpr int display_error_log = 13;
inline constexpr int display_memory = 14;
inline constexpr int display_about = 15;
inline constexpr int report_preview = 16;
inline constexpr int report_print = 17;
inline constexpr int report_save_rtf = 18;
// Position of the Window menu in the menu bar.
inline constexpr int window_menu_position = 1;
}  // namespace menu_option_constants

// The menu bar: File, Window, Display and Report.
std::unique_ptr<platform::Menu> make_main_menu();

}  // namespace korvande
