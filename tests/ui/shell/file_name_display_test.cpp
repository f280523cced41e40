#include "platform/win32_constants.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

// A folder whose name is not ASCII: its path is the file system's bytes (UTF-8), which open and
// save the file as they are; the caption and the boxes show the name in the program's 8-bit
// text.
TEST_F(ShellTest, AFileInAFolderWithANonAsciiNameOpensSavesAndShowsItsNameInTheCaptionAndBoxes)
{
    const std::string folder = "Z\xC3\xBCrich";  // "Zürich" in UTF-8
    std::filesystem::create_directory(working.path() / folder);
    const std::string path = working.text() + folder + "/x.siz";
    {
        std::ofstream out(path, std::ios::binary);
        out << source_data_file(KorvandeApplication::test_file_name);
    }
    const std::string not_sizing = working.text() + folder
        + "/Gr\xC3\xBC\xC3\x9F"
          "e.siz";  // "Grüße.siz"
    {
        std::ofstream out(not_sizing, std::ios::binary);
        out << "no line a sizing file knows\r\n";
    }
    then([&] {
        // A box that names a file names it in the program's text.
        backend().answer_file_dialog(not_sizing);
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(box_texts(),
            std::vector<std::string>{"Gr\xFC\xDF"
                                     "e.siz is not a sizing file."});
        backend().answer_file_dialog(path);
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(customer().customer_name().text(), "Northfield Compressor Works");
        EXPECT_EQ(main_window().text(), "ZAVO Sizing Program: " + working.text() + "Z\xFCrich/x.siz");
        customer().customer_name().set_text("Saved in Z\xFCrich");
        EXPECT_TRUE(menu(file_save));
        EXPECT_EQ(main_window().text(), "ZAVO Sizing Program: " + working.text() + "Z\xFCrich/x.siz");
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(backend().message_boxes().size(), 1u);
    EXPECT_NE(read_bytes(std::filesystem::path(path)).find("CUSTNAME,Saved in Z\xFCrich\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(working.path() / "Z\xFCrich"));
}

}  // namespace
}  // namespace korvande::test_support
