/*
 * Builds the main window's menu bar as four popups in a fixed order: File, Window, Display and
 * Report. Each item is tied to its identifier from menu_option_constants, and the order of the
 * append_popup calls sets each popup's position in the bar.
 */
#include "ui/shell/main_menu.h"

namespace korvande {

std::unique_ptr<platform::Menu> make_main_menu()
{
    using namespace menu_option_constants;
    auto bar = std::make_unique<platform::Menu>();

    platform::Menu& file = bar->append_popup("&File");
    file.append_string("&New", file_new);
    file.append_string("&Open...", file_open);
    file.append_string("&Save...", file_save);
    file.append_string("Save &As...", file_save_as);
    file.append_separator();
    file.append_string("&Print Screen", file_print_screen);
    file.append_separator();
    file.append_string("E&xit", file_exit);

    // The Window popup is appended second, so it sits at position 1, the position that
    // window_menu_position names. Only four screens get an item here; "Calibration Info" has none.
    platform::Menu& window = bar->append_popup("&Window");
    window.append_string("&Customer Information", window_customer_information);
    window.append_string("&Application Input", window_application_input);
    window.append_string("&Meter Type", window_meter_type);
    window.append_string("&Order Code Buildup", window_order_code_buildup);

    platform::Menu& display = bar->append_popup("&Display");
    display.append_string("&Normal Display", display_normal);
    display.append_string("&File Display", display_file);
    display.append_string("&Error Log Display", display_error_log);
    display.append_string("&Memory Display", display_memory);
    display.append_string("&About KORVANDE", display_about);

    platform::Menu& report = bar->append_popup("&Report");
    report.append_string("Pre&view Report", report_preview);
    report.append_string("&Print Report", report_print);
    report.append_string("&Save as .RTF", report_save_rtf);
    return bar;
}

}  // namespace korvande
