/*
 * Runs the test-mode script on the live application. It loads the test sizing file from the data
 * directory, refreshes the title, recalculates the results, then asks the state manager to show
 * the calibration screen.
 */
#include "ui/shell/zavo_test_script.h"

#include <filesystem>

#include "documents/korvande_file.h"
#include "foundation/records/data_directory.h"
#include "sizing/application/sizing.h"
#include "ui/shell/korvande_application.h"

namespace korvande {

void ZavoTestScript::run()
{
    SizingSpecification& sizing = application_.current_sizing_specification();
    KorvandeFile& file = application_.sizing_file();
    KorvandeStateManager& state_manager = *application_.state_manager();

    const std::string directory = application_.data_path();
    // The file is looked up without regard to case; the name found on disk is used, else the fixed
    // test file name as it stands.
    const auto found = find_file_ignoring_case(directory, KorvandeApplication::test_file_name);
    const std::string name
        = found ? std::filesystem::path(*found).filename().string() : KorvandeApplication::test_file_name;
    // A file that cannot be read is in the error log; the script stops there.
    if (!file.load_file(directory, name))
        return;
    file.update_title();
    sizing.bring_results_up_to_date();
    state_manager.show_calibration_info();
}

}  // namespace korvande
