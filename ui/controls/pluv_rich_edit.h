#pragma once
#include <string_view>

#include "platform/device_context.h"
#include "platform/paper.h"
#include "platform/rich_edit.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// A rich-edit box with no control identifier, in the regular font, editable by the user. Heirs:
// the report's preview control and the notification window's box.
class PluvRichEdit : public PluvWindowControl<platform::RichEdit> {
public:
    // The page the text is printed on where the program chooses the paper, and that its RTF
    // asks a word processor for.
    static constexpr platform::PageSetup printed_page = platform::printed_page;
    // The margin on each side of a printed page: half an inch, in twips.
    static constexpr int page_margin_twips = printed_page.margin;

    PluvRichEdit(platform::Window& parent, int x, int y, int width, int height);

    bool uses_bold_font() const override { return false; }

    // Prints the whole text as one document of that name on the printer: pages of the printer's
    // printable area less the margin on each side, as many as the text needs. A page that prints
    // nothing ends the document (a text that can never fit is not printed page after page), with
    // a report in the error log. A page the printer fails aborts the document, and so does an
    // exception while printing; answers whether the document was printed whole.
    bool print_pages(platform::PrinterDc& dc, std::string_view document_name)
    {
        return print_pages(dc, document_name, document());
    }
    // The same for a text other than the box's own: a copy of it as it is to be printed, laid out
    // as the box lays out its own.
    bool print_pages(platform::PrinterDc& dc, std::string_view document_name, const platform::RichText& text);

protected:
    // Runs once, after the first page's text has been rendered.
    virtual void print_first_page_extras(platform::PrinterDc&) { }
};

}  // namespace korvande
